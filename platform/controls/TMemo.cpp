/*
 * Keeps a TStrings and a QPlainTextEdit holding the same text. A change of the lines runs
 * ShowLines, and a change in the box runs TakeTypedText; each would set off the other, so both set
 * syncing_ while they work and return at once when it is set. While the memo is hidden,
 * linesPending_ records that the box is behind.
 */
#include "platform/controls/TMemo.h"

#include <QPlainTextEdit>

#include "platform/app/QtConvert.h"

// The memo's lines tell the memo of every change.
class TMemo::MemoLines : public TStrings {
public:
    explicit MemoLines(TMemo* memo) : memo_(memo) {}

protected:
    void Changed() override {
        memo_->ShowLines();
        TStrings::Changed();
    }

private:
    TMemo* memo_;
};

namespace {

QPlainTextEdit* EditOf(QWidget* widget) { return static_cast<QPlainTextEdit*>(widget); }

}  // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, new QPlainTextEdit), lines_(std::make_unique<MemoLines>(this)) {
    QPlainTextEdit* edit = EditOf(Widget());
    WatchWidget(edit->viewport());
    SetColor(clWindow);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { TakeTypedText(); });
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines() { return lines_.get(); }
const TStrings* TMemo::Lines() const { return lines_.get(); }

void TMemo::ShowLines() {
    // Lines being refilled from typed text must not be written back: setPlainText would reset the
    // cursor and the undo history.
    if (syncing_) return;
    // Laying out a long line takes seconds; a hidden memo does not need it.
    if (!Visible()) {
        linesPending_ = true;
        return;
    }
    linesPending_ = false;
    syncing_ = true;
    QStringList lines;
    for (int i = 0; i < lines_->Count(); ++i) lines << ToQString((*lines_)[i]);
    // Emits textChanged, which TakeTypedText ignores because syncing_ is still set.
    EditOf(Widget())->setPlainText(lines.join(QChar('\n')));
    syncing_ = false;
}

void TMemo::TakeTypedText() {
    if (syncing_) return;
    syncing_ = true;
    const std::string text = ToStdString(EditOf(Widget())->toPlainText());
    // The lines are rebuilt whole on each edit, so the work grows with the length of the text.
    lines_->Clear();
    for (const std::string& line : TStrings::SplitLines(text)) lines_->Add(line);
    syncing_ = false;
}

void TMemo::SetVisible(bool visible) {
    TWinControl::SetVisible(visible);
    // Comes after the base call because ShowLines asks Visible(). However often the lines changed
    // while hidden, they are laid out once.
    if (visible && linesPending_) ShowLines();
}

void TMemo::ApplyColor() {
    TWinControl::ApplyColor();
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    Widget()->setPalette(palette);
}

void TMemo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    EditOf(Widget())->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    EditOf(Widget())->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
}
