#pragma once

#include <functional>
#include <string>
#include <vector>

// An ordered list of text lines (UTF-8 bytes, kept as given). Files are read
// with CR LF, lone LF or lone CR line ends and written with CR LF after every
// line, the last one too, so a list saved here reads back unchanged on either
// platform's tools.
class TStrings {
public:
    TStrings() = default;
    virtual ~TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const { return static_cast<int>(lines_.size()); }
    // Throws Exception for an index outside 0 .. Count - 1.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const std::string& text);

    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;

    // Replaces the lines with the file's lines. Throws EInOutError when the
    // file cannot be opened or read; the list then keeps its lines.
    void LoadFromFile(const std::string& path);
    // Replaces the file as a whole: a reader never sees it half written, and
    // a failed save leaves the old file as it was. A writable file in a folder
    // that takes no new file is written in place instead. A symbolic link is
    // written through to its target. Throws EInOutError.
    void SaveToFile(const std::string& path) const;

    // Splits bytes at CR LF, LF or CR; a last line without an end counts.
    static std::vector<std::string> SplitLines(const std::string& bytes);

    // Raised after every change of the lines.
    std::function<void(TStrings* sender)> OnChange;

protected:
    virtual void Changed();

private:
    void CheckIndex(int index, int limit) const;

    std::vector<std::string> lines_;
};

using TStringList = TStrings;
