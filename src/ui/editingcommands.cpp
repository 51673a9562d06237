/*
 * Carries out the hand-editing commands on the Workspace's two rich documents, RTF_HEAD and
 * RTF_BODY. Style, paragraph and alignment commands act on the editor View reports as focused.
 * Colour, size and name commands act on the editor last entered, which editorEntered records in
 * headerEnteredLast_. Base-font changes go to each document's own font and are echoed on the
 * Workspace's size sliders, clamped to their range. bodySelectionLook reads the body's selection
 * and paragraph back for the toolbar.
 */
#include "editingcommands.h"

#include "app/workspace.h"
#include "platform/dialogs.h"
#include "platform/view.h"

#include <algorithm>
#include <cmath>

namespace tavelorn {

namespace {

// A slider shows a size within its range, as a whole number.
void showOnSlider(FontSizeSlider& slider, double points) {
    // lround rounds half away from zero before the clamp: 10.5 points shows as 11, and a size
    // above the slider's maximum shows as the maximum.
    slider.value = std::clamp(static_cast<int>(std::lround(points)), FontSizeSlider::minimum,
                              FontSizeSlider::maximum);
}

// Only the base font's size changes, and the slider moves with it, so slider and font agree.
void setBaseSize(RichDocument& editor, FontSizeSlider& slider, int points) {
    CharAttributes font = editor.Font();
    font.size = points;
    editor.SetFont(font);
    showOnSlider(slider, points);
}

// The base font takes the chosen name, colour, size and style; nothing else of it changes.
void setBaseFont(RichDocument& editor, FontSizeSlider& slider, const CharAttributes& chosen) {
    CharAttributes font = editor.Font();
    font.name = chosen.name;
    font.color = chosen.color;
    font.size = chosen.size;
    font.style = chosen.style;
    editor.SetFont(font);
    showOnSlider(slider, font.size);
}

} // namespace

EditingCommands::EditingCommands(Workspace& workspace, View& view, Dialogs& dialogs)
    : workspace_(workspace)
    , view_(view)
    , dialogs_(dialogs) {}

void EditingCommands::editorEntered(const RichDocument& editor) {
    // An editor other than these two leaves the flag as it was.
    if (&editor == &workspace_.RTF_HEAD)
        headerEnteredLast_ = true;
    else if (&editor == &workspace_.RTF_BODY)
        headerEnteredLast_ = false;
}

RichDocument& EditingCommands::focusTarget() {
    // Unless the header holds the focus, including when neither editor does, the body is the
    // target.
    return view_.hasFocus(workspace_.RTF_HEAD) ? workspace_.RTF_HEAD : workspace_.RTF_BODY;
}

RichDocument& EditingCommands::lastEnteredTarget() {
    return headerEnteredLast_ ? workspace_.RTF_HEAD : workspace_.RTF_BODY;
}

void EditingCommands::setStyle(FontStyle style, bool on) {
    // Each selected character keeps its other styles, whatever the first one carries.
    focusTarget().SelAttributes().SetStyle(style, on);
}

void EditingCommands::toggleBullets() {
    auto paragraph = focusTarget().Paragraph();
    paragraph.SetNumbering(paragraph.Numbering() == Numbering::Bullet ? Numbering::None
                                                                      : Numbering::Bullet);
}

void EditingCommands::number() {
    // A paragraph keeps a start and a style only while it is numbered: number it first.
    RichDocument& target = focusTarget();
    // The group lasts to the end of the function, so the three paragraph changes below fall within
    // one update.
    const RichDocument::UpdateGroup oneStep(target);
    auto paragraph = target.Paragraph();
    paragraph.SetNumbering(Numbering::Arabic);
    paragraph.SetNumberingStyle(NumberingStyle::Plain);
    paragraph.SetNumberingStart(1);
}

void EditingCommands::align(Alignment alignment) {
    focusTarget().Paragraph().SetAlignment(alignment);
}

void EditingCommands::setColor(const QColor& color) {
    lastEnteredTarget().SelAttributes().SetColor(color);
}

void EditingCommands::setBackColor(const QColor& color) {
    lastEnteredTarget().SelAttributes().SetBackColor(color);
}

void EditingCommands::setFontSize(int points) {
    lastEnteredTarget().SelAttributes().SetSize(points);
}

void EditingCommands::setFontName(const QString& name) {
    lastEnteredTarget().SelAttributes().SetName(name);
}

void EditingCommands::chooseBaseFont() {
    // The dialog opens on the body's base font; a cancelled dialog gives no value and nothing
    // changes.
    const std::optional<CharAttributes> chosen = dialogs_.chooseFont(workspace_.RTF_BODY.Font());
    if (!chosen)
        return;
    // The same choice goes to both documents, each moving its own slider.
    setBaseFont(workspace_.RTF_BODY, workspace_.bodyFontSize, *chosen);
    setBaseFont(workspace_.RTF_HEAD, workspace_.headFontSize, *chosen);
}

void EditingCommands::setHeadBaseSize(int points) {
    setBaseSize(workspace_.RTF_HEAD, workspace_.headFontSize, points);
}

void EditingCommands::setBodyBaseSize(int points) {
    setBaseSize(workspace_.RTF_BODY, workspace_.bodyFontSize, points);
}

void EditingCommands::insertField(const QString& caption) {
    QString name = caption;
    // Every '&' goes, so a caption "&Nom" inserts "<Nom>".
    name.remove(u'&');
    workspace_.RTF_HEAD.SetSelText(u'<' + name + u'>');
}

void EditingCommands::insertAllFields() {
    const FieldList& fields = workspace_.fields;
    // All lines are added within one update group; an empty field list adds none.
    const RichDocument::UpdateGroup oneStep(workspace_.RTF_HEAD);
    auto lines = workspace_.RTF_HEAD.Lines();
    for (int i = 0; i < fields.count(); ++i)
        lines.Add(u'<' + fields.name(i) + u'>');
}

SelectionLook EditingCommands::bodySelectionLook() const {
    RichDocument& body = workspace_.RTF_BODY;
    const auto selection = body.SelAttributes();
    const auto paragraph = body.Paragraph();
    SelectionLook look;
    look.style = selection.Style();
    look.alignment = paragraph.Alignment();
    // Only Bullet numbering counts: an Arabic-numbered paragraph shows as no bullet.
    look.bullet = paragraph.Numbering() == Numbering::Bullet;
    look.size = selection.Size();
    look.fontName = selection.Name();
    look.color = selection.Color();
    look.backColor = selection.BackColor();
    return look;
}

} // namespace tavelorn
