#pragma once

#include "pipeline/rulelists.h"

#include <optional>

namespace tavelorn {

/// The entries of a text file: every line end (CR LF, LF or CR) ends an entry, and a final
/// line end adds none. Nothing when the file does not exist or cannot be read.
std::optional<LineList> readListFile(const QString& path);

/// Writes each entry followed by CR LF, in the list's encoding (or UTF-8 with a byte-order
/// mark when that cannot hold every character). Throws "Impossible de créer le fichier…".
void writeListFile(const QString& path, const LineList& list);

} // namespace tavelorn
