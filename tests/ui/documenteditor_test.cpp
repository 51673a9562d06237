#include "pipeline/richdocument.h"
#include "ui/documenteditor.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

bool laidOut(const QTextBlock& block) {
    return block.layout()->lineCount() > 0;
}

// An editor in a window, with another control to take the focus from it.
class DocumentEditorTest : public testing::Test {
protected:
    DocumentEditorTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(other);
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        editor->setFocus();
    }

    /// What a composition does to a shown editor while the layout is held: the window may
    /// resize (a scroll bar comes or goes), the document changes many times, its selection
    /// moves to the end, and the focus leaves as another page shows.
    void changeWhileHeld() {
        editor->holdLayout(true);
        window.resize(500, 400);
        QCoreApplication::processEvents();
        QString text;
        for (int line = 0; line < 3000; ++line)
            text += QStringLiteral("Ligne %1 du résultat\r\n").arg(line);
        document.SetText(text);
        document.SetSelStart(document.TextLength());
        other->setFocus();
        QCoreApplication::processEvents();
    }

    RichDocument document;
    QWidget window;
    DocumentEditor* editor = new DocumentEditor(document);
    QLineEdit* other = new QLineEdit;
};

TEST_F(DocumentEditorTest, WhileHeldNothingOfTheDocumentIsLaidOut) {
    changeWhileHeld();
    EXPECT_FALSE(laidOut(document.document().lastBlock()));
    EXPECT_FALSE(laidOut(document.document().findBlockByNumber(1500)));
}

TEST_F(DocumentEditorTest, ReleasedItLaysTheDocumentOutInItsWidthWithTheCaretWhereTheSelectionIs) {
    changeWhileHeld();
    editor->holdLayout(false);
    EXPECT_EQ(editor->document(), &document.document());
    EXPECT_EQ(document.document().pageSize().width(), editor->viewport()->width());
    EXPECT_EQ(editor->textCursor(), document.cursor());
    document.document().documentLayout()->documentSize(); // what idle moments finish
    EXPECT_TRUE(laidOut(document.document().lastBlock()));
}

TEST_F(DocumentEditorTest, HiddenWhenReleasedItLaysTheDocumentOutOnceShown) {
    changeWhileHeld();
    editor->hide();
    editor->holdLayout(false);
    document.SetSelStart(7);
    EXPECT_TRUE(document.document().pageSize().isNull());
    editor->show();
    EXPECT_EQ(editor->document(), &document.document());
    EXPECT_EQ(document.document().pageSize().width(), editor->viewport()->width());
    EXPECT_EQ(editor->textCursor().position(), 7);
}

TEST_F(DocumentEditorTest, ClosedWhileHeldItLeavesTheDocumentToTheProgram) {
    changeWhileHeld();
    delete editor;
    document.SetText(QStringLiteral("Conclusion"));
    EXPECT_EQ(document.Text(), QStringLiteral("Conclusion"));
}

} // namespace
} // namespace tavelorn
