#include "receivedresult.h"

namespace tavelorn {

void ReceivedResult::receive(const RichDocument& body) {
    // The copy the final document is made with: QTextDocument::clone() fails on some
    // documents' lists.
    auto copy = std::make_unique<RichDocument>();
    copy->ReplaceSelectionWithCopy(body, false);
    document_ = std::move(copy);
}

void ReceivedResult::clear() {
    document_ = std::make_unique<RichDocument>();
}

void ReceivedResult::restoreInto(RichDocument& body) const {
    body.Clear();
    body.ReplaceSelectionWithCopy(*document_, false);
}

QStringList ReceivedResult::lines() const {
    return document_->Lines().All();
}

} // namespace tavelorn
