#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Every file of src/ by its name alone, with the folders that hold one of that name.
std::map<std::string, std::vector<std::string>> FilesByName()
{
    std::map<std::string, std::vector<std::string>> byName;
    const std::filesystem::path root(QV_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            byName[entry.path().filename().string()].push_back(
                std::filesystem::relative(entry.path(), root).parent_path().string());
    }
    return byName;
}

// A name found in one folder leads to one file: two files of one name in
// two folders would each hide what the other holds.
TEST(FileNames, EveryFileNameInTheSourcesIsUnique)
{
    const auto byName = FilesByName();
    ASSERT_GT(byName.size(), 100u) << "the check must see the sources";
    std::string twice;
    for (const auto& [name, folders] : byName) {
        if (folders.size() > 1) {
            twice += "\n  " + name + ":";
            for (const std::string& folder : folders)
                twice += " " + folder;
        }
    }
    EXPECT_TRUE(twice.empty()) << "file names held more than once:" << twice;
}

// The tests live in tests/: no source of the programs is named like one.
TEST(FileNames, NoSourceIsNamedLikeATest)
{
    std::string named;
    for (const auto& [name, folders] : FilesByName()) {
        const std::string stem = name.substr(0, name.find('.'));
        for (const char* end : {"Test", "Tests"}) {
            const std::string e(end);
            if (stem.size() > e.size() && stem.compare(stem.size() - e.size(), e.size(), e) == 0)
                named += "\n  " + folders.front() + "/" + name;
        }
    }
    EXPECT_TRUE(named.empty()) << "sources named like tests:" << named;
}

} // namespace
