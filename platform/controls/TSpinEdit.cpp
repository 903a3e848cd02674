#include "platform/controls/TSpinEdit.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/app/QtConvert.h"
#include "platform/app/TApplication.h"

// The field: any text may stand in it; the control reads the number from it.
class TSpinEdit::Box : public QAbstractSpinBox {
public:
    explicit Box(TSpinEdit* owner) : owner_(owner) {
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this,
                         [this] { Fire(owner_->OnChange, owner_); });
    }
    QLineEdit* Edit() const { return lineEdit(); }

    void stepBy(int steps) override { owner_->Step(steps); }
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    // One step at a time: no page keys, and the wheel belongs to the window.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            event->ignore();
            return;
        }
        QAbstractSpinBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    TSpinEdit* owner_;
};

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner, new Box(this)) {
    box_ = static_cast<Box*>(Widget());
    box_->Edit()->setText("0");
    SetColor(clWindow);
}

int TSpinEdit::ValueOfText(const std::string& text, int minValue, int maxValue) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    int value = minValue;
    if (first != std::string::npos) {
        const char* begin = text.data() + first + (text[first] == '+' ? 1 : 0);
        const char* end = text.data() + last + 1;
        int parsed = 0;
        const auto [stop, error] = std::from_chars(begin, end, parsed);
        if (error == std::errc() && stop == end && begin != end) value = parsed;
    }
    return CheckValue(value, minValue, maxValue);
}

int TSpinEdit::CheckValue(long long value, int minValue, int maxValue) {
    if (minValue == maxValue)
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    return static_cast<int>(
        std::clamp<long long>(value, std::min(minValue, maxValue), std::max(minValue, maxValue)));
}

int TSpinEdit::Value() const { return ValueOfText(Text(), minValue_, maxValue_); }

void TSpinEdit::SetValue(int value) {
    ShowText(std::to_string(CheckValue(value, minValue_, maxValue_)), false);
}

void TSpinEdit::SetMinValue(int value) { minValue_ = value; }

void TSpinEdit::SetMaxValue(int value) { maxValue_ = value; }

void TSpinEdit::SetEditorEnabled(bool enabled) {
    editorEnabled_ = enabled;
    box_->Edit()->setReadOnly(!enabled);
}

void TSpinEdit::Step(int steps) {
    if (!Enabled()) return;
    const long long next =
        static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_;
    ShowText(std::to_string(CheckValue(next, minValue_, maxValue_)), true);
}

void TSpinEdit::ApplyColor() {
    TWinControl::ApplyColor();
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    Widget()->setPalette(palette);
}

std::string TSpinEdit::Text() const { return ToStdString(box_->Edit()->text()); }

void TSpinEdit::SetText(const std::string& text) { ShowText(text, false); }

void TSpinEdit::ShowText(const std::string& text, bool byUser) {
    if (text == Text()) return;
    box_->Edit()->setText(ToQString(text));
    if (byUser)
        Fire(OnChange, this);
    else if (OnChange)
        OnChange(this);
}
