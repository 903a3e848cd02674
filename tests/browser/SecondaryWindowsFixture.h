#pragma once

// The main window with the folder-choice and rename windows made after it, as
// the program makes them, and the desktop's opener replaced by a recorder.

#include <string>
#include <vector>

#include "browser/Unit5.h"
#include "browser/Unit6.h"
#include "platform/shell/DesktopOpener.h"
#include "tests/browser/MainWindowFixture.h"

class SecondaryWindowsFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        CopyFolder = DesktopFolder = temp_.PathOf("home/Desktop");
        Application->CreateForm(Form5);
        Application->CreateForm(Form6);
        previousOpener_ = DesktopOpener::SetOpener([this](const std::string& path) {
            opened_.push_back(path);
            return openerWorks_;
        });
    }

    void TearDown() override {
        DesktopOpener::SetOpener(previousOpener_);
        delete Form6;
        delete Form5;
        Form5 = nullptr;
        Form6 = nullptr;
        MainWindowFixture::TearDown();
    }

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : modal_.Boxes) texts.push_back(box.Text);
        return texts;
    }

    std::vector<std::string> opened_;
    bool openerWorks_ = true;
    DesktopOpener::Opener previousOpener_;
};
