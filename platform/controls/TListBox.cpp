#include "platform/controls/TListBox.h"

#include <QAbstractListModel>
#include <QListView>
#include <QResizeEvent>
#include <QString>
#include <algorithm>

#include "platform/app/QtConvert.h"
#include "platform/controls/SingleSelectView.h"

namespace {

constexpr char16_t Replacement = u'\uFFFD';

QString ShownText(const std::string& bytes, int limit) {
    // Each character takes at least one pixel, so no more than `limit` of them
    // can come within the scroll extent; a UTF-8 character is at most 4 bytes.
    const std::size_t byteLimit = static_cast<std::size_t>(limit) * 4;
    const std::string_view part(bytes.data(), std::min(bytes.size(), byteLimit));
    QString text = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    if (text.size() > limit) text.truncate(limit);
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QChar(Replacement);
    return text;
}

}  // namespace

// The lines tell the list of every change.
class TListBox::ItemLines : public TStrings {
public:
    explicit ItemLines(TListBox* box) : box_(box) {}

protected:
    void Changed() override;

private:
    TListBox* box_;
};

// The rows that the view shows: the lines, read when they are drawn.
class TListBox::LineModel : public QAbstractListModel {
public:
    explicit LineModel(const TListBox* box) : box_(box) {}

    void Reset() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : box_->Items()->Count();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= box_->Items()->Count()) return {};
        switch (role) {
            case Qt::DisplayRole:
                return ShownText((*box_->Items())[index.row()], RowWidth());
            case Qt::SizeHintRole:
                return QSize(RowWidth(), box_->ItemHeight());
            default:
                return {};
        }
    }

private:
    int RowWidth() const { return box_->RowWidth(); }

    const TListBox* box_;
};

void TListBox::ItemLines::Changed() {
    box_->model_->Reset();
    TStrings::Changed();
}

namespace {

class ListView : public SingleSelectView<QListView> {
public:
    ListView() {
        setUniformItemSizes(true);
        setTextElideMode(Qt::ElideNone);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

protected:
    // Rows at least as wide as the list: a new width makes them anew.
    void resizeEvent(QResizeEvent* event) override {
        SingleSelectView<QListView>::resizeEvent(event);
        doItemsLayout();
    }
};

}  // namespace

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner, new ListView),
      items_(std::make_unique<ItemLines>(this)),
      model_(std::make_unique<LineModel>(this)) {
    View()->setModel(model_.get());
    WatchWidget(View()->viewport());
    SetColor(clWindow);
}

TListBox::~TListBox() {
    // The view goes with the widget; it must not outlive its model unhooked.
    View()->setModel(nullptr);
}

QListView* TListBox::View() const { return static_cast<QListView*>(Widget()); }

QWidget* TListBox::ClientWidget() const { return View()->viewport(); }

TStrings* TListBox::Items() { return items_.get(); }
const TStrings* TListBox::Items() const { return items_.get(); }

int TListBox::RowWidth() const { return std::max(scrollWidth_, View()->viewport()->width()); }

void TListBox::SetItemHeight(int height) {
    height = std::max(1, height);
    if (height == itemHeight_) return;
    itemHeight_ = height;
    View()->doItemsLayout();
}

void TListBox::SetScrollWidth(int width) {
    width = std::max(0, width);
    if (width == scrollWidth_) return;
    scrollWidth_ = width;
    View()->doItemsLayout();
}

std::string TListBox::DisplayText(const std::string& bytes) {
    return ToStdString(ShownText(bytes, static_cast<int>(bytes.size())));
}

void TListBox::ApplyColor() {
    TWinControl::ApplyColor();
    static_cast<ListView*>(View())->SetBackground(Color());
}
