#include "capturehistory.h"

#include "workspace.h"

#include <algorithm>

namespace tavelorn {

namespace {

template <typename Row> void removeLast(std::vector<Row>& rows, const Row& row) {
    const auto found = std::find(rows.rbegin(), rows.rend(), row);
    if (found != rows.rend())
        rows.erase(std::next(found).base());
}

void removeLast(QStringList& lines, const QString& line) {
    const qsizetype found = lines.lastIndexOf(line);
    if (found >= 0)
        lines.removeAt(found);
}

struct RuleTakeBack {
    Workspace& workspace;

    void operator()(const std::pair<LineListId, QString>& rule) const {
        removeLast(workspace.list(rule.first).lines, rule.second);
    }
    void operator()(const std::pair<PairListId, PairRow>& rule) const {
        removeLast(workspace.list(rule.first).rows, rule.second);
    }
};

QString captionOf(const QString& list, const QString& row) {
    return QStringLiteral("%1 « %2 »").arg(list, row);
}

} // namespace

QString CapturedRule::caption() const {
    if (const auto* line = std::get_if<std::pair<LineListId, QString>>(&rule))
        return captionOf(storedName(line->first), line->second);
    const auto& pair = std::get<std::pair<PairListId, PairRow>>(rule);
    return captionOf(storedName(pair.first), pair.second.line());
}

void CaptureHistory::takeBack(Workspace& workspace) {
    const CapturedRule capture = captures_.back();
    captures_.pop_back();
    std::visit(RuleTakeBack{workspace}, capture.rule);
    if (capture.titleEntryAdded)
        removeLast(workspace.titleEntries.lines, *capture.titleEntryAdded);
    if (capture.titleBefore)
        workspace.title = *capture.titleBefore;
}

} // namespace tavelorn
