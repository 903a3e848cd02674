#pragma once

// For platform/ only: a plain widget whose painting and resizing are done by
// the control that owns it.

#include <QWidget>
#include <functional>

class CallbackWidget : public QWidget {
public:
    std::function<void(QWidget* self)> onPaint;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent*) override {
        if (onPaint) onPaint(this);
    }
    void resizeEvent(QResizeEvent*) override {
        if (onResize) onResize();
    }
};
