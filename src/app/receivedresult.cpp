#include "receivedresult.h"

#include "pipeline/richdocument.h"

namespace tavelorn {

void ReceivedResult::receive(const RichDocument& body) {
    document_.reset(body.document().clone());
}

void ReceivedResult::clear() {
    document_ = std::make_unique<QTextDocument>();
}

QStringList ReceivedResult::lines() const {
    QStringList lines = document_->toRawText().split(QChar::ParagraphSeparator);
    if (lines.last().isEmpty())
        lines.removeLast(); // as the body counts its lines
    return lines;
}

} // namespace tavelorn
