/*
 * Checks that a memo's lines are the same whether they are set through Lines, typed into the Qt
 * editor or read back from a file, and whether or not the memo is visible.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <string>

#include "platform/controls/TForm.h"
#include "platform/controls/TMemo.h"
#include "tests/support/TempFolder.h"

namespace {

QPlainTextEdit* EditOf(TMemo* memo) { return static_cast<QPlainTextEdit*>(memo->Widget()); }

// The settings file's line buffer: an invisible memo.
TEST(TMemo, LinesGoToAFileAndComeBack) {
    TempFolder folder;
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    memo->SetVisible(false);
    memo->SetParent(&form);
    memo->Lines()->Add("Memo1");
    // Hidden, it keeps its lines without laying them out; shown, it shows them.
    EXPECT_EQ((*memo->Lines())[0], "Memo1");
    memo->SetVisible(true);
    EXPECT_EQ(EditOf(memo)->toPlainText().toStdString(), "Memo1");
    memo->SetVisible(false);

    memo->Lines()->Clear();
    // Empty lines in the middle, non-ASCII text and a negative number must each come back as a
    // line of its own, in the same order.
    const std::string lines[] = {
        "1", "/home/user/写真", "", "", "", "", "0", "Normal", "10", "20", "810", "512", "-3"};
    for (const std::string& line : lines) memo->Lines()->Add(line);
    const std::string path = folder.Path() + "/VoduDede.cfg";
    memo->Lines()->SaveToFile(path);

    auto* other = new TMemo(&form);
    // This line must be gone after the load, which replaces the contents; otherwise the count
    // would be 14.
    other->Lines()->Add("old");
    other->Lines()->LoadFromFile(path);
    ASSERT_EQ(other->Lines()->Count(), 13);
    for (int i = 0; i < 13; ++i) EXPECT_EQ((*other->Lines())[i], lines[i]) << i;
    EXPECT_EQ(EditOf(other)->toPlainText().split('\n').size(), 13);
}

TEST(TMemo, WhatTheUserTypesIsInTheLines) {
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    // Setting the text on the Qt widget stands in for typing, since it bypasses Lines.
    EditOf(memo)->setPlainText("one\ntwo");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ((*memo->Lines())[1], "two");
}

}  // namespace
