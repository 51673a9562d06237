/*
 * Tests editStyleByClick. A right click opens a colour dialog on the current background, and a
 * left click opens a font dialog on the current font. A chosen value goes into the workspace
 * style, and STYLES.INI is then written in the temporary folder through the configuration.
 * FakeDialogs answers from the queued colors and fonts and records what it showed, so an empty
 * queue acts as a cancel. Styles that are not editable by click open no dialog and write nothing.
 */
#include "app/configuration.h"
#include "app/styleediting.h"
#include "app/workspace.h"
#include "fakes/fakeclock.h"
#include "fakes/fakedialogs.h"
#include "qtprinters.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

// The folder, workspace, dialogs and clock are declared before the configuration, so they exist
// when its constructor takes them.
class StyleEditingTest : public testing::Test {
protected:
    StyleEditingTest()
        : configuration(workspace,
                        FileLocations::forProgramFile(folder.path("tavelorn"), {}, true, {}),
                        dialogs, clock) {}

    void click(StyleId style, Qt::MouseButton button) {
        editStyleByClick(workspace, configuration, dialogs, style, button);
    }

    TempFolder folder;
    Workspace workspace;
    FakeDialogs dialogs;
    FakeClock clock;
    Configuration configuration;
};

TEST_F(StyleEditingTest, RightClickChoosesTheBackgroundAndWritesTheSectionAtOnce) {
    // The stored value puts red in its low byte: the chosen red is stored as 255, and the default
    // 16711680 is shown as blue.
    dialogs.colors.push_back(QColor(255, 0, 0));
    click(StyleId::Title, Qt::RightButton);
    EXPECT_EQ(dialogs.colorsShown, std::vector<QColor>{QColor(0, 0, 255)});
    EXPECT_EQ(workspace.styles["STYLE_TITRE"].background, 255);
    // The whole section is written at once, every field in a fixed order.
    EXPECT_EQ(folder.read("STYLES.INI"),
              "[STYLE_TITRE]\r\nfont.color=16777215\r\nfont.Size=10\r\ncolor=255\r\n"
              "font.Name=Tahoma\r\nfsBold=1\r\nfsItalic=0\r\nfsUnderline=0\r\nfsStrikeOut=0\r\n");
}

TEST_F(StyleEditingTest, LeftClickChoosesTheFont) {
    dialogs.fonts.push_back(CharAttributes{
        "Arial", 12, QColor(0, 128, 0), {}, FontStyle::Italic | FontStyle::Underline});
    click(StyleId::Highlight, Qt::LeftButton);
    ASSERT_EQ(dialogs.fontsShown.size(), 1u);
    EXPECT_EQ(dialogs.fontsShown[0].name, "Tahoma");
    EXPECT_EQ(dialogs.fontsShown[0].color, QColor(0, 0, 255));
    EXPECT_EQ(dialogs.fontsShown[0].style, FontStyles(FontStyle::Bold));
    const StyleFont font = workspace.styles["STYLE_STABYLO"].font;
    EXPECT_EQ(font,
              (StyleFont{"Arial", 12, colorValue(QColor(0, 128, 0)), false, true, true, false}));
    EXPECT_TRUE(
        folder.read("STYLES.INI").contains("font.Name=Arial\r\nfsBold=0\r\nfsItalic=1\r\n"));
}

// This style's default colour is a negative value. The dialog answers black, but the stored colour
// keeps that negative value while the size still changes to 14.
TEST_F(StyleEditingTest, AColourLeftAsItWasKeepsItsDesktopForm) {
    const StyleFont before = workspace.styles["STYLE_REGEX_VALEUR"].font;
    dialogs.fonts.push_back(CharAttributes{"Tahoma", 14, QColor(Qt::black), {}, FontStyle::Bold});
    click(StyleId::RegexValue, Qt::LeftButton);
    EXPECT_EQ(workspace.styles["STYLE_REGEX_VALEUR"].font.color, before.color);
    EXPECT_EQ(workspace.styles["STYLE_REGEX_VALEUR"].font.size, 14);
}

// With nothing queued, both dialogs are cancelled and the style stays unchanged, yet STYLES.INI is
// still written.
TEST_F(StyleEditingTest, CancelOrMiddleButtonChangesNothingButStillWrites) {
    const StyleRecord before = workspace.styles["STYLE_SOUSTITRE"];
    click(StyleId::Subtitle, Qt::LeftButton); // the dialog is cancelled
    click(StyleId::Subtitle, Qt::RightButton);
    EXPECT_EQ(workspace.styles["STYLE_SOUSTITRE"], before);
    EXPECT_TRUE(
        folder.read("STYLES.INI").startsWith("[STYLE_SOUSTITRE]\r\nfont.color=16777215\r\n"));

    QFile::remove(folder.path("STYLES.INI"));
    // A middle click opens no dialog, so the counts stay at one each, but the file is written
    // again.
    click(StyleId::Subtitle, Qt::MiddleButton);
    EXPECT_EQ(dialogs.fontsShown.size(), 1u);
    EXPECT_EQ(dialogs.colorsShown.size(), 1u);
    EXPECT_TRUE(folder.exists("STYLES.INI"));
}

// The name and place styles are not editable by click, so even with a colour queued no dialog
// opens and no file appears.
TEST_F(StyleEditingTest, ThePatientRulesBarsDoNotReact) {
    dialogs.colors.push_back(QColor(255, 0, 0));
    click(StyleId::RegexName, Qt::RightButton);
    click(StyleId::RegexPlace, Qt::LeftButton);
    EXPECT_TRUE(dialogs.colorsShown.empty());
    EXPECT_TRUE(dialogs.fontsShown.empty());
    EXPECT_FALSE(folder.exists("STYLES.INI"));
}

// The help is a single information message.
TEST(StyleHelp, ExplainsTheTwoButtons) {
    FakeDialogs dialogs;
    showStyleHelp(dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              "Cliquer DROIT ou GAUCHE sur la barre pour modifier le FOND ou le TEXTE");
}

} // namespace
} // namespace tavelorn
