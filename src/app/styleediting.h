#pragma once

#include "catalogue.h"

#include <Qt>

namespace tavelorn {

class Configuration;
class Dialogs;
class Workspace;

/// A mouse button pressed on a style's caption bar: the left one edits the font, the right
/// one the background; the record is written to the styles file at once in every case. The
/// patient rules' bars do not react.
void editStyleByClick(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                      StyleId style, Qt::MouseButton button);

/// The help button of the line-style bars.
void showStyleHelp(Dialogs& dialogs);

} // namespace tavelorn
