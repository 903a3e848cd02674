#pragma once

// A main window made as the program makes it, in a home of its own, with
// folders of generated JPEG files of known sizes.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "browser/Unit1.h"
#include "browser/Unit7.h"
#include "platform/app/TApplication.h"
#include "platform/graphics/DecodePool.h"
#include "platform/shell/TFileListBox.h"
#include "platform/shell/TShellTreeView.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ScriptedModal.h"
#include "tests/support/TempFolder.h"

class MainWindowFixture : public testing::Test {
protected:
    struct Picture {
        std::string Name;
        int Width = 64;
        int Height = 48;
    };

    void SetUp() override {
        temp_.MakeFolder("home/Desktop");
        ProgramFolder = temp_.MakeFolder("program") + "/";
        Unit1Clock = [] {
            std::tm noon{};
            noon.tm_hour = 12;
            return noon;
        };
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
        // The histogram window, which the road redraws at the idle moment.
        Application->CreateForm(Form7);
    }

    void TearDown() override {
        delete Form7;
        delete Form1;
    }

    // A folder holding the pictures (or, for names without a size, plain copies of one).
    std::string MakeFolder(const std::string& name, const std::vector<Picture>& pictures) {
        const std::string folder = temp_.MakeFolder(name);
        for (const Picture& p : pictures) {
            JpegFixture::Save(folder + "/" + p.Name, JpegFixture::Make(p.Width, p.Height));
        }
        return folder;
    }

    std::string MakeNumberedFolder(const std::string& name, int count, int width = 64,
                                   int height = 48) {
        std::vector<Picture> pictures;
        for (int i = 0; i < count; ++i) {
            char file[32];
            std::snprintf(file, sizeof file, "p%03d.jpg", i + 1);
            pictures.push_back({file, width, height});
        }
        return MakeFolder(name, pictures);
    }

    std::string MakeRawFile(const std::string& relative, const std::string& bytes) {
        return temp_.MakeFile(relative, bytes);
    }

    // The folder chosen in the tree, as a click on its node does.
    void ChooseFolder(const std::string& folder) { Form1->ShellTreeView1->SetRoot(folder); }

    // Lets the loop run until it has nothing to do, so that the idle handler runs,
    // and the decode workers too: what they deliver runs in its turn.
    static void RunUntilIdle() {
        for (;;) {
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
            if (!TDecodePool::Shared().Busy()) return;
            TDecodePool::Shared().Drain();
        }
    }

    // Queues a call that runs at the next pass of pending events.
    static void Queue(std::function<void()> call) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call),
                                  Qt::QueuedConnection);
    }

    TempFolder temp_;
    ScopedEnv home_{"HOME", temp_.PathOf("home")};
    ScopedEnv config_{"XDG_CONFIG_HOME", temp_.PathOf("config")};
    ScopedCurrentDir cwd_;
    ScriptedModal modal_;
};
