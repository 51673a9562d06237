#pragma once

namespace tavelorn {

/// The fonts a practice's documents and the window name (Tahoma, Arial, Times New Roman,
/// Courier New, Comic Sans MS) keep the widths they have on Windows where they are missing:
/// metric-compatible free fonts stand in for them. Needs the application object.
void useDocumentFonts();

} // namespace tavelorn
