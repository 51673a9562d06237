#pragma once

#include <QString>

namespace tavelorn {

class ChangeRecord;
class FieldList;
class RichDocument;

/// What the system itself puts in its four markers.
struct SystemFields {
    QString title; ///< <TITRE>
    QString date;  ///< <DATE>
    QString time;  ///< <HEURE>
};

/// Fills "<HR>", "<TITRE>", "<DATE>", "<HEURE>", then the marker of every entry of the field
/// list, in this order, each occurrence in any letter case, each value in the character
/// attributes of its marker.
void fillMergeFields(RichDocument& document, const SystemFields& system, const FieldList& fields);

/// Removes the markers left unfilled: "<", a name (a letter, then letters, digits, "_", "-"
/// or "."), ">", on one line, every occurrence in any letter case. A lone "<" or ">" of the
/// result stays. `record`, when given, notes every marker removed.
void removeLeftoverMarkers(RichDocument& document, ChangeRecord* record = nullptr);

/// Shrinks every run of blank lines (empty once trimmed) to its first line. `record`, when
/// given, notes every line removed.
void reduceBlankLines(RichDocument& document, ChangeRecord* record = nullptr);

/// Removes every "[" and "]".
void removeSquareBrackets(RichDocument& document);

} // namespace tavelorn
