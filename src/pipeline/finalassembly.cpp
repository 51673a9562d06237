#include "finalassembly.h"

#include "documentutils.h"
#include "fieldlist.h"
#include "richdocument.h"
#include "textutils.h"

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

void removeLeftoverMarkers(RichDocument& document) {
    // Text before the first marker found holds none, so each search starts there. Markers never
    // span a line, so the text with one character per break will do.
    qsizetype from = 0;
    for (QString marker = firstMarker(document.RawText(), from); !marker.isEmpty();
         marker = firstMarker(document.RawText(), from))
        ReplaceAll(document, marker, QString());
}

void reduceBlankLines(RichDocument& document) {
    auto lines = document.Lines();
    bool previousBlank = lines.Count() > 0 && TrimSpaces(lines[0]).isEmpty();
    int i = 1;
    while (i < lines.Count()) {
        const bool blank = TrimSpaces(lines[i]).isEmpty();
        if (blank && previousBlank) {
            lines.Delete(i);
            continue;
        }
        previousBlank = blank;
        ++i;
    }
}

void removeSquareBrackets(RichDocument& document) {
    ReplaceAll(document, QStringLiteral("["), QString());
    ReplaceAll(document, QStringLiteral("]"), QString());
}

} // namespace tavelorn
