#pragma once

// The main window with a folder of pictures, driven into and out of the
// thumbnail view as the user does it; the trash is a folder of the test's own.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser/MyTImage.h"
#include "browser/Unit1.h"
#include "browser/Unit1Thumbnails.h"
#include "platform/app/TApplication.h"
#include "platform/controls/TScrollBox.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/graphics/TBitmap.h"
#include "tests/browser/MainWindowFixture.h"

class ThumbnailFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        savedDecoding_ = ThumbnailGrid::TileDecoding;
    }
    void TearDown() override {
        ThumbnailGrid::TileDecoding = savedDecoding_;
        MainWindowFixture::TearDown();
    }

    TScrollBox* Area() { return Form1->ScrollBox1; }

    // The picture area's client size, set through the window around it.
    void SetArea(int width, int height) {
        Form1->SetClientWidth(Form1->ClientWidth() + width - Area()->ClientWidth());
        Form1->SetClientHeight(Form1->ClientHeight() + height - Area()->ClientHeight());
        ASSERT_EQ(Area()->ClientWidth(), width);
        ASSERT_EQ(Area()->ClientHeight(), height);
    }

    // A click on the thumbnail button, through the dispatch point as the button does it.
    bool ClickThumbnailButton() {
        Form1->SpeedButton2->SetDown(!Form1->SpeedButton2->Down());
        return Application->Dispatch([] { Form1->SpeedButton2Click(Form1->SpeedButton2); });
    }
    void Enter() {
        ASSERT_FALSE(Form1->SpeedButton2->Down());
        ASSERT_TRUE(ClickThumbnailButton());
        ASSERT_TRUE(ThumbnailMode);
    }
    void Leave() {
        ASSERT_TRUE(Form1->SpeedButton2->Down());
        ASSERT_TRUE(ClickThumbnailButton());
        ASSERT_FALSE(ThumbnailMode);
    }

    MyTImage* Tile(int i) {
        MyTImage* tile = Form1->ThumbnailAt(i);
        EXPECT_NE(tile, nullptr) << "no tile " << i;
        return tile;
    }

    struct TPixels {
        int Width = 0;
        int Height = 0;
        std::vector<unsigned char> Bytes;  // three per pixel, rows without padding
        bool operator==(const TPixels&) const = default;
    };
    static TPixels PixelsOf(TBitmap* bitmap) {
        TPixels pixels{bitmap->Width(), bitmap->Height(), {}};
        if (bitmap->PixelFormat() != pf24bit) bitmap->SetPixelFormat(pf24bit);
        for (int y = 0; y < bitmap->Height(); ++y) {
            const unsigned char* row = bitmap->ScanLine(y);
            pixels.Bytes.insert(pixels.Bytes.end(), row, row + 3 * bitmap->Width());
        }
        return pixels;
    }
    TPixels PixelsOf(int tile) {
        auto* bitmap = dynamic_cast<TBitmap*>(Tile(tile)->Picture()->Graphic());
        EXPECT_NE(bitmap, nullptr);
        return bitmap != nullptr ? PixelsOf(bitmap) : TPixels{};
    }
    std::vector<TPixels> AllPixels() {
        std::vector<TPixels> all;
        for (int i = 0; i < ThumbnailCount; ++i) all.push_back(PixelsOf(i));
        return all;
    }

    ThumbnailGrid::TDecoding savedDecoding_{};
    ScopedEnv dataHome_{"XDG_DATA_HOME", temp_.PathOf("data")};
};
