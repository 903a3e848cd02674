#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TAlignment.h"
#include "platform/controls/TWinControl.h"

class TStatusBar;

// One panel of a status bar: a box of its own width with a line of text.
class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int Width() const { return width_; }
    void SetWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

private:
    TStatusBar* bar_;
    std::string text_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
};

// The panels of a status bar, left to right.
class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}

    int Count() const { return static_cast<int>(panels_.size()); }
    // Throws Exception for an index outside 0 .. Count - 1.
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    TStatusPanel* Add();
    void Clear();

private:
    TStatusBar* bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// A bar of text panels, usually aligned to the bottom of a window. Each panel
// takes its width from the left; the last one reaches the bar's right end
// whatever its width. With SimplePanel the bar shows SimpleText alone.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    TStatusPanels* Panels() { return &panels_; }
    const TStatusPanels* Panels() const { return &panels_; }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool simple);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& text);

    // Where panel `index` lies in the bar's client area.
    TRect PanelRect(int index) const;
    // The panels' places for their widths in a bar of barWidth pixels.
    static std::vector<TRect> PanelRects(const std::vector<int>& widths, int barWidth,
                                         int barHeight);

    // --- for platform/ only ---
    void PanelsChanged();

private:
    void Paint(QWidget* surface);

    TStatusPanels panels_{this};
    bool simplePanel_ = false;
    std::string simpleText_;
};
