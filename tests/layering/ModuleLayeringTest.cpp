// Every module builds on the ones below it only: framework, elements, document, output (printing,
// export and their records), view, then dialogs and app on top; the spelling library and the PDF
// library stand apart from the program. Nothing below the view uses a widget: a lower module
// reaches dialogs, message boxes and progress through interfaces the upper ones implement. The
// include folders would let a lower module include from a higher one, or the printer's module
// bring in widgets, so this reads the sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's modules by height; a module may include from modules of its height or lower.
const std::map<std::string, int> programModules = {
    {"framework", 0}, {"elements", 1}, {"document", 2}, {"output", 3},
    {"view", 4},      {"dialogs", 5},  {"app", 6},
};
const int viewHeight = programModules.at("view");
// The widgets that Qt's print support brings beside the printer.
const std::vector<std::string> printDialogs = {"QAbstractPrintDialog", "QPageSetupDialog", "QPrintDialog",
                                               "QPrintPreviewDialog", "QPrintPreviewWidget"};
// Libraries that know nothing of the program.
const std::vector<std::string> standAloneModules = {"wordwarden", "pdfgen"};

// The file named by a line's #include with the delimiters given, or empty.
std::string IncludedFile(std::string_view line, char open, char close)
{
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!line.starts_with('#'))
        return {};
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include"))
        return {};
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with(open))
        return {};
    line.remove_prefix(1);
    const std::size_t end = line.find(close);
    return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

// The files a source includes with the delimiters given: "..." for the program's own, <...> for
// the libraries'.
std::vector<std::string> Includes(const fs::path& file, char open, char close)
{
    std::vector<std::string> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (std::string include = IncludedFile(line, open, close); !include.empty())
            found.push_back(std::move(include));
    }
    return found;
}

std::vector<std::string> QuotedIncludes(const fs::path& file)
{
    return Includes(file, '"', '"');
}

std::vector<fs::path> SourcesOf(const std::string& module)
{
    std::vector<fs::path> sources;
    const fs::path folder = fs::path(QUILL_SOURCE_DIR) / module;
    if (!fs::exists(folder))
        return sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            sources.push_back(entry.path());
    }
    return sources;
}

std::string ModuleOf(const std::string& include)
{
    const auto slash = include.find('/');
    return slash == std::string::npos ? std::string() : include.substr(0, slash);
}

TEST(ModuleLayering, ProgramModulesIncludeOnlyFromBelow)
{
    for (const auto& [module, height] : programModules) {
        for (const fs::path& source : SourcesOf(module)) {
            for (const std::string& include : QuotedIncludes(source)) {
                const std::string target = ModuleOf(include);
                if (const auto found = programModules.find(target); found != programModules.end()) {
                    EXPECT_LE(found->second, height) << source << " includes " << include;
                }
                for (const std::string& library : standAloneModules)
                    EXPECT_NE(target, library) << source << " reaches into " << include;
            }
        }
    }
}

TEST(ModuleLayering, NothingBelowTheViewIncludesAWidget)
{
    const fs::path widgetHeaders = QUILL_QT_WIDGETS_HEADERS;
    ASSERT_TRUE(fs::exists(widgetHeaders / "QWidget")) << widgetHeaders;
    for (const auto& [module, height] : programModules) {
        if (height >= viewHeight)
            continue;
        for (const fs::path& source : SourcesOf(module)) {
            for (const std::string& include : Includes(source, '<', '>')) {
                EXPECT_FALSE(fs::exists(widgetHeaders / include))
                    << source << " includes <" << include << ">";
                EXPECT_EQ(std::count(printDialogs.begin(), printDialogs.end(), include), 0)
                    << source << " includes <" << include << ">";
            }
        }
    }
}

TEST(ModuleLayering, LibrariesIncludeNothingOfTheProgram)
{
    for (const std::string& library : standAloneModules) {
        for (const fs::path& source : SourcesOf(library)) {
            for (const std::string& include : QuotedIncludes(source))
                EXPECT_FALSE(programModules.contains(ModuleOf(include))) << source << " includes " << include;
        }
    }
}

} // namespace
