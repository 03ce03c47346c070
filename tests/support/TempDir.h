#ifndef QUORVANE_TESTS_TEMPDIR_H
#define QUORVANE_TESTS_TEMPDIR_H

#include <string>

// The whole of a file, empty when it cannot be read.
std::string ReadFile(const std::string& path);

// A fresh folder under /tmp, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string Read(const std::string& name) const;

private:
    std::string path;
};

// Makes a folder the working folder while it lives.
class WorkingDir {
public:
    explicit WorkingDir(const std::string& path);
    ~WorkingDir();
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

private:
    std::string previous;
};

#endif
