#pragma once

#include <optional>
#include <string>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes; paths inside it are given relative to it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& relative) const;

    // Creates the file (and any missing folders above it); returns its full path.
    std::string MakeFile(const std::string& relative, const std::string& bytes = "x");
    // Creates the folder and any missing folders above it; returns its full path.
    std::string MakeFolder(const std::string& relative);

private:
    std::string path_;
};

// Sets (or, given nullopt, removes) an environment variable for the life of
// the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

// Restores the process's current directory when the object goes.
class ScopedCurrentDir {
public:
    ScopedCurrentDir();
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::string saved_;
};

// Makes a folder or a file unwritable for the life of the object, also for
// root (which ignores permission bits): the immutable flag where the file
// system has one, else the permission bits. Active() is false where neither works.
class ScopedReadOnly {
public:
    explicit ScopedReadOnly(const std::string& path);
    ~ScopedReadOnly();
    ScopedReadOnly(const ScopedReadOnly&) = delete;
    ScopedReadOnly& operator=(const ScopedReadOnly&) = delete;

    bool Active() const { return immutable_ || permissions_; }

private:
    std::string path_;
    bool immutable_ = false;
    bool permissions_ = false;
};

// The process's current directory.
std::string CurrentDir();

// The bytes of a file; empty when it cannot be read.
std::string FileBytes(const std::string& path);
