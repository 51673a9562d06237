#pragma once

#include "pipeline/stylerecord.h"

namespace tavelorn {

class SettingsStore;

/// The spelling of the three font keys in a section written for the first time.
enum class FontKeySpelling { Lower, Capital };

/// Reads a record's section of the styles file; what is absent keeps its current value.
void loadStyle(const SettingsStore& store, const QString& stylesFile, const QString& name,
               StyleRecord& style);

/// Writes the record's eight keys, in their order, to its section of the styles file.
void saveStyle(const SettingsStore& store, const QString& stylesFile, const QString& name,
               const StyleRecord& style, FontKeySpelling spelling);

} // namespace tavelorn
