#include "finalassembly.h"

#include "changerecord.h"
#include "documentutils.h"
#include "fieldlist.h"
#include "richdocument.h"
#include "textutils.h"

#include <vector>

namespace tavelorn {

namespace {

constexpr int separatorLength = 70;

bool isMarkerCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
}

// The first marker-shaped passage at or after `from`, or empty.
QString firstMarker(const QString& text, qsizetype& from) {
    for (qsizetype open = text.indexOf(u'<', from); open >= 0;
         open = text.indexOf(u'<', open + 1)) {
        qsizetype end = open + 1;
        if (end >= text.size() || !text[end].isLetter())
            continue;
        while (end < text.size() && isMarkerCharacter(text[end]))
            ++end;
        if (end < text.size() && text[end] == u'>') {
            from = open;
            return text.sliced(open, end + 1 - open);
        }
    }
    return {};
}

// The lines left once the lines `deleted` (in order) are gone from a document now of `total`.
void keepAllBut(LineOrigins& origins, const std::vector<int>& deleted, int total) {
    std::vector<int> kept;
    kept.reserve(static_cast<std::size_t>(total));
    auto next = deleted.cbegin();
    for (int line = 0; static_cast<int>(kept.size()) < total; ++line) {
        if (next != deleted.cend() && *next == line)
            ++next;
        else
            kept.push_back(line);
    }
    origins.keep(kept);
}

} // namespace

void fillMergeFields(RichDocument& document, const SystemFields& system, const FieldList& fields) {
    ReplaceAll(document, QStringLiteral("<HR>"), RepeatChar(separatorLength, u'-'));
    ReplaceAll(document, QStringLiteral("<TITRE>"), system.title);
    ReplaceAll(document, QStringLiteral("<DATE>"), system.date);
    ReplaceAll(document, QStringLiteral("<HEURE>"), system.time);
    for (int i = 0; i < fields.count(); ++i) {
        const QString name = fields.name(i);
        ReplaceAll(document, u'<' + name + u'>', fields.value(name));
    }
}

void removeLeftoverMarkers(RichDocument& document, ChangeRecord* record) {
    // Text before the first marker found holds none, so each search starts there. Markers never
    // span a line, so the text with one character per break will do.
    qsizetype from = 0;
    for (QString marker = firstMarker(document.RawText(), from); !marker.isEmpty();
         marker = firstMarker(document.RawText(), from)) {
        if (!record) {
            ReplaceAll(document, marker, QString());
            continue;
        }
        ReplaceAll(document, marker, QString(), [&](int position, int length) {
            record->add({ChangeKind::MarkerRemoved,
                         {},
                         {},
                         document.RawText().sliced(position, length),
                         {},
                         0},
                        document.lineAt(position));
        });
    }
}

void reduceBlankLines(RichDocument& document, ChangeRecord* record) {
    // The lines go in one walk of the text, then from the last up: a line's number is a search
    // in the document.
    std::vector<int> deleted;
    bool previousBlank = false;
    ForEachRawLine(document.RawText(), [&](int line, QStringView text) {
        const bool blank = TrimmedSpaces(text).isEmpty();
        if (blank && previousBlank) {
            if (record)
                record->add({ChangeKind::BlankLineRemoved, {}, {}, text.toString(), {}, 0}, line);
            deleted.push_back(line);
        }
        previousBlank = blank;
    });
    auto lines = document.Lines();
    for (auto line = deleted.rbegin(); line != deleted.rend(); ++line)
        lines.Delete(*line);
    if (record && !deleted.empty())
        keepAllBut(record->origins(), deleted, document.document().blockCount());
}

void removeSquareBrackets(RichDocument& document) {
    ReplaceAll(document, QStringLiteral("["), QString());
    ReplaceAll(document, QStringLiteral("]"), QString());
}

} // namespace tavelorn
