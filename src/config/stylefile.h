#pragma once

#include "pipeline/stylerecord.h"

namespace tavelorn {

class IniValues;
class SettingsStore;

/// The spelling of the three font keys in a section written for the first time.
enum class FontKeySpelling { Lower, Capital };

/// Reads a record's section of the styles file; what is absent keeps its current value.
void loadStyle(const SettingsStore& store, const QString& stylesFile, const QString& name,
               StyleRecord& style);

/// Sets the record's eight keys, in their order, in its section of the styles file.
void saveStyle(IniValues& values, const QString& stylesFile, const QString& name,
               const StyleRecord& style, FontKeySpelling spelling);

} // namespace tavelorn
