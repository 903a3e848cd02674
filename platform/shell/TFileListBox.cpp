/*
 * Shows the files of one folder in a single-selection Qt list, with the folder, the names and the
 * selected index also held in fields of its own. SetDirectory and Update lead to Enter, which
 * reads the folder, moves the process there and hands the names to ShowItems; SetMask reads again
 * without moving. The names in items_ and the widget's rows are filled in the same order, so one
 * index serves both. While the code itself changes the widget, updating_ is set, and UserSelected
 * then ignores Qt's selection signal.
 */
#include "platform/shell/TFileListBox.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <QKeyEvent>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QStringList>
#include <QStyledItemDelegate>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"
#include "platform/controls/SingleSelectView.h"
#include "platform/core/Errors.h"
#include "platform/core/SystemErrors.h"
#include "platform/shell/FolderListing.h"

namespace {

// Every row as high as the list's ItemHeight, whatever the font.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(QObject* parent, const TFileListBox* box)
        : QStyledItemDelegate(parent), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(box_->ItemHeight());
        return size;
    }

    // The view lays out its rows again on this signal, so one invalid index does for the whole
    // list.
    void HeightChanged() { emit sizeHintChanged(QModelIndex()); }

private:
    const TFileListBox* box_;
};

}  // namespace

class TFileListBox::ListWidget : public SingleSelectView<QListWidget> {
public:
    // The box is still being constructed when this runs, because the widget is made for its base
    // class. Its pointer may only be stored here; ItemHeight has no value to give yet.
    explicit ListWidget(const TFileListBox* box) {
        setUniformItemSizes(true);
        setItemDelegate(new RowDelegate(this, box));
    }

    void RowHeightChanged() { static_cast<RowDelegate*>(itemDelegate())->HeightChanged(); }

protected:
    // Qt makes the first row current, unselected, when the list takes the
    // focus; the keys must move from the selection, so with nothing selected
    // an arrow key, Home or Page Up selects the first item (End and Page Down
    // already land elsewhere).
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool toFirst = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                             key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_PageUp;
        if (toFirst && selectedItems().isEmpty() && count() > 0) {
            // Selecting the row, not just making it current, raises Qt's selection signal, so
            // UserSelected reports this as the user's choice.
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        }
        SingleSelectView<QListWidget>::keyPressEvent(event);
    }
};

TFileListBox::TFileListBox(TComponent* owner) : TWinControl(owner, new ListWidget(this)) {
    SetColor(clWindow);
    WatchWidget(List()->viewport());
    QObject::connect(List(), &QListWidget::itemSelectionChanged, List(),
                     [this] { UserSelected(); });
}

QListWidget* TFileListBox::List() const { return static_cast<QListWidget*>(Widget()); }

QWidget* TFileListBox::ClientWidget() const { return List()->viewport(); }

void TFileListBox::ApplyColor() {
    TWinControl::ApplyColor();
    static_cast<ListWidget*>(List())->SetBackground(Color());
}

void TFileListBox::SetDirectory(const std::string& folder) {
    if (folder.empty())
        throw EInOutError(PathErrorText("フォルダ", "", "に移動できません", ENOENT));
    const std::string absolute = FolderListing::AbsoluteFolder(folder);
    if (absolute == directory_) return;
    Enter(absolute);
}

void TFileListBox::SetMask(const std::string& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    // Before the first folder the mask is only remembered; Enter reads with it later.
    if (directory_.empty()) return;
    std::vector<std::string> names;
    try {
        names = FolderListing::ReadFiles(directory_, mask_);
    } catch (const EInOutError&) {
        // A folder that can no longer be read shows nothing.
    }
    ShowItems(names);
    Fire(OnChange, this);
}

void TFileListBox::Update() {
    if (directory_.empty()) {
        ShowItems({});
        Fire(OnChange, this);
        return;
    }
    // Goes to Enter directly, because SetDirectory would return early for the folder the list
    // already has.
    Enter(directory_);
}

// Reads before changing anything, so that a failure leaves the list and the
// current directory as they were.
void TFileListBox::Enter(const std::string& folder) {
    std::vector<std::string> names = FolderListing::ReadFiles(folder, mask_);
    if (::chdir(folder.c_str()) != 0)
        throw EInOutError(PathErrorText("フォルダ", folder, "に移動できません", errno));
    // Update passes directory_ itself as `folder`; the assignment then changes nothing.
    directory_ = folder;
    ShowItems(names);
    Fire(OnChange, this);
}

void TFileListBox::ShowItems(const std::vector<std::string>& names) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(names.size()));
    items_.Clear();
    for (const std::string& name : names) {
        items_.Add(name);
        rows.append(ToQString(name));
    }
    // The old index means nothing among the new names. The guard below silences the rebuild, and
    // the callers raise OnChange once when it is complete.
    itemIndex_ = -1;
    const QScopedValueRollback<bool> guard(updating_, true);
    List()->clear();
    List()->addItems(rows);
}

void TFileListBox::SetItemIndex(int index) {
    // With 3 items, 0 to 2 are kept, while 3 or -5 becomes -1.
    itemIndex_ = (index >= 0 && index < Count()) ? index : -1;
    ShowSelection();
}

void TFileListBox::ShowSelection() {
    const QScopedValueRollback<bool> guard(updating_, true);
    if (itemIndex_ < 0) {
        // Clearing the selection leaves Qt's current row in place, so that is reset as well.
        List()->clearSelection();
        List()->setCurrentRow(-1);
    } else {
        List()->setCurrentRow(itemIndex_);
    }
}

void TFileListBox::UserSelected() {
    if (updating_) return;
    // Asks for the selected items, not the current row, since a row can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = List()->selectedItems();
    const int index = selected.isEmpty() ? -1 : List()->row(selected.front());
    if (index == itemIndex_) return;
    itemIndex_ = index;
    Fire(OnChange, this);
}

std::string TFileListBox::FileName() const {
    if (itemIndex_ < 0) return std::string();
    return FolderListing::JoinPath(directory_, items_[itemIndex_]);
}

int TFileListBox::ItemAtPos(TPoint pos, bool existing) const {
    const QModelIndex index = List()->indexAt(ToQPoint(pos));
    if (index.isValid()) return index.row();
    // With 5 rows, a point below them gives -1, or 5 when `existing` is false.
    return existing ? -1 : Count();
}

void TFileListBox::SetItemHeight(int height) {
    // Limited before the comparison, so 0 or -4 counts as 1 and causes no new layout if the height
    // is 1 already.
    height = std::max(1, height);
    if (height == itemHeight_) return;
    itemHeight_ = height;
    static_cast<ListWidget*>(List())->RowHeightChanged();
}
