/*
 * Gives tests a private folder under /tmp that is deleted with its contents on destruction, reads
 * whole files back as bytes, and switches the working folder for a scope, restoring the previous
 * one afterwards.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempDir::TempDir()
{
    char pattern[] = "/tmp/quorvane-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's name.
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("mkdtemp");
    path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempDir::Read(const std::string& name) const
{
    return ReadFile(File(name));
}

WorkingDir::WorkingDir(const std::string& path)
{
    previous = std::filesystem::current_path().string();
    std::filesystem::current_path(path);
}

WorkingDir::~WorkingDir()
{
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
}
