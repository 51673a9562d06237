/*
 * Lets a click on a style bar edit that style. The left button opens the font dialog and the right
 * button the colour dialog for the background. The chosen values are written into the workspace's
 * style record, and the configuration then writes that style. dialogFont and chosenColor translate
 * between the stored record and what the dialogs take and give back.
 */
#include "styleediting.h"

#include "configuration.h"
#include "platform/dialogs.h"
#include "workspace.h"

namespace tavelorn {

namespace {

CharAttributes dialogFont(const StyleFont& font) {
    FontStyles style;
    style.setFlag(FontStyle::Bold, font.bold);
    style.setFlag(FontStyle::Italic, font.italic);
    style.setFlag(FontStyle::Underline, font.underline);
    style.setFlag(FontStyle::StrikeOut, font.strikeOut);
    // The whole-number size becomes a double, and the fourth member of the attributes is left
    // default.
    return {font.name, static_cast<double>(font.size), resolveColor(font.color), {}, style};
}

// A colour the dialog gave back unchanged keeps its stored form, so that a desktop colour
// stays one.
ColorValue chosenColor(const QColor& chosen, ColorValue current) {
    return chosen == resolveColor(current) ? current : colorValue(chosen);
}

void editFont(StyleRecord& style, Dialogs& dialogs) {
    const std::optional<CharAttributes> chosen = dialogs.chooseFont(dialogFont(style.font));
    if (!chosen)
        return;
    style.font.name = chosen->name;
    // The dialog's size is rounded to the nearest whole number, halves away from zero: 10.5 gives
    // 11.
    style.font.size = static_cast<int>(std::lround(chosen->size));
    // An unchanged colour keeps its stored form rather than becoming a fixed one.
    style.font.color = chosenColor(chosen->color, style.font.color);
    style.font.bold = chosen->style.testFlag(FontStyle::Bold);
    style.font.italic = chosen->style.testFlag(FontStyle::Italic);
    style.font.underline = chosen->style.testFlag(FontStyle::Underline);
    style.font.strikeOut = chosen->style.testFlag(FontStyle::StrikeOut);
}

void editBackground(StyleRecord& style, Dialogs& dialogs) {
    if (const std::optional<QColor> chosen = dialogs.chooseColor(resolveColor(style.background)))
        style.background = chosenColor(*chosen, style.background);
}

} // namespace

void editStyleByClick(Workspace& workspace, const Configuration& configuration, Dialogs& dialogs,
                      StyleId styleId, Qt::MouseButton button) {
    StyleRecord& style = workspace.style(styleId);
    // A style that is not editable by click is left alone, and nothing is written.
    if (!style.editableByClick)
        return;
    if (button == Qt::LeftButton)
        editFont(style, dialogs);
    else if (button == Qt::RightButton)
        editBackground(style, dialogs);
    // This runs for any button and after a cancelled dialog as well, and in those cases the record
    // is unchanged.
    configuration.writeStyle(styleId);
}

void showStyleHelp(Dialogs& dialogs) {
    dialogs.message(MessageKind::Information, QString(),
                    QStringLiteral("Cliquer DROIT ou GAUCHE sur la barre pour modifier le FOND "
                                   "ou le TEXTE"));
}

} // namespace tavelorn
