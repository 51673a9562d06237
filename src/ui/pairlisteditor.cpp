/*
 * Edits a PairList through a two-column table whose rows mirror the list's rows, plus one empty
 * row at the end for adding. Cell edits reach writeBack through itemChanged. showing_ is set while
 * the code itself fills or reshapes the table, so those changes are not written back. The list is
 * fetched anew through list_ on each call, so it may differ or be null from one call to the next.
 */
#include "pairlisteditor.h"

#include "liveeditdelegate.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tavelorn {

namespace {

enum Column { KeyColumn, ValueColumn };

// A hand-written line without "=" has neither key nor value; it shows whole as its key.
bool isUnsplit(const PairRow& row) {
    // A line "abc" has empty key and value and is unsplit. The line "=" also has both empty, but
    // it is a real split and shows as an empty key.
    return row.key().isEmpty() && row.value().isEmpty() && row.line() != QStringLiteral("=");
}

} // namespace

PairListEditor::PairListEditor(std::function<PairList*()> list, const QString& keyCaption,
                               const QString& valueCaption, QWidget* parent)
    : QTableWidget(0, 2, parent)
    , list_(std::move(list)) {
    setHorizontalHeaderLabels({keyCaption, valueCaption});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new LiveEditDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_)
            writeBack(item->row());
    });
    showList();
}

void PairListEditor::showList() {
    const PairList* list = list_();
    // A null list shows only the empty adding row.
    const int count = list ? static_cast<int>(list->rows.size()) : 0;
    showing_ = true;
    setRowCount(count + 1);
    for (int row = 0; row < count; ++row) {
        const PairRow& pair = list->rows[static_cast<std::size_t>(row)];
        setRow(row, isUnsplit(pair) ? pair.line() : pair.key(), pair.value());
    }
    setRow(count, {}, {});
    showing_ = false;
}

void PairListEditor::setRow(int row, const QString& key, const QString& value) {
    for (const auto& [column, text] : {std::pair{KeyColumn, key}, std::pair{ValueColumn, value}}) {
        if (QTableWidgetItem* cell = item(row, column))
            cell->setText(text);
        else
            setItem(row, column, new QTableWidgetItem(text));
    }
}

QString PairListEditor::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void PairListEditor::writeBack(int row) {
    PairList* list = list_();
    if (!list || row < 0)
        return;
    const QString key = cellText(row, KeyColumn);
    const QString value = cellText(row, ValueColumn);
    const auto index = static_cast<std::size_t>(row);
    if (index < list->rows.size()) {
        PairRow& pair = list->rows[index];
        // Only what changed is set, so that an untouched hand-written line stays as it was.
        if (isUnsplit(pair) ? key != pair.line() || !value.isEmpty() : key != pair.key())
            pair.setKey(key);
        if (value != pair.value())
            pair.setValue(value);
        return;
    }
    // An edit in the adding row, whose index equals the list's size, appends the pair and a fresh
    // empty row; an edit that leaves both cells empty appends nothing.
    if (index == list->rows.size() && !(key.isEmpty() && value.isEmpty())) {
        list->rows.emplace_back(key, value);
        showing_ = true;
        insertRow(rowCount());
        setRow(rowCount() - 1, {}, {});
        showing_ = false;
    }
}

void PairListEditor::removeCurrentRow() {
    PairList* list = list_();
    const int row = currentRow();
    // The adding row and rows past the list's end cannot be removed.
    if (!list || row < 0 || static_cast<std::size_t>(row) >= list->rows.size())
        return;
    list->rows.erase(list->rows.begin() + row);
    showing_ = true;
    removeRow(row);
    showing_ = false;
}

void PairListEditor::keyPressEvent(QKeyEvent* event) {
    // Only outside cell editing, so that inside an editor Ctrl+Delete still goes to the text.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier &&
        state() != QAbstractItemView::EditingState) {
        removeCurrentRow();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace tavelorn
