#include "changemarks.h"

#include "changereport.h"
#include "pipeline/richdocument.h"
#include "receivedresult.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace tavelorn {

namespace {

const QColor removedColor(0xc0, 0x00, 0x00);
const QColor addedColor(0x00, 0x80, 0x00);
const QColor styledBackground(0xe3, 0xed, 0xff);
const QColor styledUnderline(0x30, 0x60, 0xc0);

enum class Mark { Removed, Replaced, Styled };

Mark markOf(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::TextReplaced:
        return Mark::Replaced;
    case ChangeKind::PatternStyled:
    case ChangeKind::ParagraphMarked:
    case ChangeKind::TitleStyled:
    case ChangeKind::SubtitleStyled:
    case ChangeKind::Highlighted:
        return Mark::Styled;
    default:
        return Mark::Removed;
    }
}

// The kinds whose change takes the whole line: the line as the step saw it may have been
// trimmed, so that its text is not looked for.
bool takesWholeLine(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::EqualLineDeleted:
    case ChangeKind::StartingLineDeleted:
    case ChangeKind::EndingLineDeleted:
    case ChangeKind::ContainingLineDeleted:
    case ChangeKind::BlankLineRemoved:
        return true;
    default:
        return false;
    }
}

QTextCharFormat markFormat(Mark mark, const QString& toolTip) {
    QTextCharFormat format;
    if (mark == Mark::Styled) {
        format.setBackground(styledBackground);
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        format.setUnderlineColor(styledUnderline);
    } else {
        format.setFontStrikeOut(true);
        format.setForeground(removedColor);
    }
    format.setToolTip(toolTip);
    return format;
}

// A passage's line breaks as the document counts them: one character each.
QString asInDocument(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n').replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// `count` lines from `block` on, joined by "\n": positions in it are the document's from the
// block's start.
QString linesFrom(QTextBlock block, int count) {
    QString text = block.text();
    for (block = block.next(); --count > 0 && block.isValid(); block = block.next())
        text += u'\n' + block.text();
    return text;
}

// A change placed on its line: its passage, and the text shown after it (a replacement, or a
// mark for an empty line taken away).
struct Spot {
    std::size_t change;
    int start;
    int length;
    QString added;

    int end() const { return start + length; }
};

class LineMarker {
public:
    LineMarker(QTextDocument& document, const std::vector<BodyChange>& changes,
               std::vector<ChangePlace>& places)
        : document_(document)
        , changes_(changes)
        , places_(places) {}

    // Marks the changes of one line (all of the same line).
    void mark(std::span<const std::size_t> onLine) {
        const QTextBlock block = document_.findBlockByNumber(changes_[onLine.front()].line - 1);
        std::vector<Spot> spots;
        QHash<QString, int> searchFrom; // a text taken out twice on a line is two occurrences
        for (const std::size_t index : onLine) {
            if (std::optional<Spot> spot = find(block, index, searchFrom))
                spots.push_back(std::move(*spot));
        }
        for (const Spot& spot : spots)
            format(spot);
        place(spots);
        add(spots);
    }

private:
    std::optional<Spot> find(const QTextBlock& block, std::size_t index,
                             QHash<QString, int>& searchFrom) const {
        const BodyChange& change = changes_[index];
        QString added = change.kind == ChangeKind::TextReplaced
                            ? QStringLiteral("→") + onOneLine(asInDocument(change.replacement))
                            : QString();
        if (takesWholeLine(change.kind)) {
            const int length = block.length() - 1;
            return Spot{index, block.position(), length,
                        length == 0 ? QStringLiteral("¶") : std::move(added)};
        }
        const QString text = asInDocument(change.text);
        if (text.isEmpty())
            return std::nullopt;
        // A passage taken out or replaced is gone for the next change of that text; one styled
        // stays, and is what a rule styling the first occurrence styles again.
        const bool consumed = markOf(change.kind) != Mark::Styled;
        const int at = static_cast<int>(linesFrom(block, static_cast<int>(text.count(u'\n')) + 1)
                                            .indexOf(text, consumed ? searchFrom.value(text) : 0));
        if (at < 0)
            return std::nullopt;
        if (consumed)
            searchFrom[text] = at + static_cast<int>(text.size());
        return Spot{index, block.position() + at, static_cast<int>(text.size()), std::move(added)};
    }

    QString toolTip(const Spot& spot) const {
        const BodyChange& change = changes_[spot.change];
        return kindCaption(change.kind) + QStringLiteral(" : ") + ruleCaption(change);
    }

    void format(const Spot& spot) {
        if (spot.length == 0)
            return;
        QTextCursor cursor(&document_);
        cursor.setPosition(spot.start);
        cursor.setPosition(spot.end(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(markFormat(markOf(changes_[spot.change].kind), toolTip(spot)));
    }

    // Where each spot stands once the added texts are in: those added at or before a point
    // push it on. Sorted points and their sums keep this to k log k for k changes on a line.
    void place(const std::vector<Spot>& spots) {
        std::vector<std::pair<int, int>> additions; // point, size
        for (const Spot& spot : spots) {
            if (!spot.added.isEmpty())
                additions.emplace_back(spot.end(), static_cast<int>(spot.added.size()));
        }
        std::sort(additions.begin(), additions.end());
        std::vector<int> sums{0};
        for (const auto& [point, size] : additions)
            sums.push_back(sums.back() + size);
        const auto addedUpTo = [&](int point, bool before) {
            const auto last =
                before ? std::lower_bound(additions.begin(), additions.end(), std::pair(point, 0))
                       : std::upper_bound(additions.begin(), additions.end(),
                                          std::pair(point, std::numeric_limits<int>::max()));
            return sums[static_cast<std::size_t>(last - additions.begin())];
        };
        for (const Spot& spot : spots) {
            const int start = spot.start + addedUpTo(spot.start, true);
            const int end = spot.end() + addedUpTo(spot.end(), false);
            places_[spot.change] = {start, end - start};
        }
    }

    // The added texts, from the last to the first, so that each goes where it was found.
    void add(std::vector<Spot>& spots) {
        std::stable_sort(spots.begin(), spots.end(),
                         [](const Spot& a, const Spot& b) { return a.end() > b.end(); });
        for (const Spot& spot : spots) {
            if (spot.added.isEmpty())
                continue;
            QTextCursor cursor(&document_);
            cursor.setPosition(spot.end());
            QTextCharFormat format = cursor.charFormat();
            const bool removal = spot.length == 0;
            format.setFontStrikeOut(removal);
            format.setForeground(removal ? removedColor : addedColor);
            format.setToolTip(toolTip(spot));
            cursor.insertText(spot.added, format);
        }
    }

    QTextDocument& document_;
    const std::vector<BodyChange>& changes_;
    std::vector<ChangePlace>& places_;
};

} // namespace

std::vector<ChangePlace> markChanges(const ReceivedResult& received,
                                     const std::vector<BodyChange>& changes, RichDocument& view) {
    received.restoreInto(view);
    QTextDocument& document = view.document();
    std::vector<ChangePlace> places(changes.size());
    std::vector<std::size_t> placeable;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].line > 0 && changes[i].line <= document.blockCount())
            placeable.push_back(i);
    }
    std::stable_sort(placeable.begin(), placeable.end(), [&changes](std::size_t a, std::size_t b) {
        return changes[a].line < changes[b].line;
    });
    QTextCursor edits(&document);
    edits.beginEditBlock();
    LineMarker marker(document, changes, places);
    for (auto first = placeable.begin(); first != placeable.end();) {
        const int line = changes[*first].line;
        const auto last = std::find_if(first, placeable.end(),
                                       [&](std::size_t i) { return changes[i].line != line; });
        marker.mark({first, last});
        first = last;
    }
    edits.endEditBlock();
    return places;
}

} // namespace tavelorn
