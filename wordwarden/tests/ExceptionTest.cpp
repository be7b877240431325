/*
 * Builds exceptions of the five kinds and compares their texts with exact strings, so wording,
 * line breaks and order are pinned: message first, then the data file, then the throw site. The
 * table test keeps factories instead of finished objects, and reads every result through the base
 * class. The later tests check what survives a throw, a catch by base reference and a copy, and
 * where long texts are cut.
 */
#include "LexaException.h"
#include "LexaFileException.h"
#include "LexaMemoryException.h"
#include "LexaSTLException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace NsLexaSDK;

namespace {

// One row of the table. The factory returns a base class pointer so that exceptions of different
// classes fit in one array.
struct DescriptionCase
{
    const char* name;
    std::function<std::unique_ptr<CLexaBaseException>()> make;
    std::string description;
    std::string category;
};

// The arguments are taken by value, so a string literal decays to a pointer and the closure copies
// that pointer, not the text; what it points to must outlive the call. A literal 0 arrives as an
// int variable and can no longer turn into a null pointer.
template <class E, class... Args>
std::function<std::unique_ptr<CLexaBaseException>()> Make(Args... args)
{
    return [=] { return std::make_unique<E>(args...); };
}

} // namespace

TEST(LexaExceptionTest, DescriptionsAndCategories)
{
    // The row for a standard exception captures this by reference, so it has to stay alive until
    // the loop below has run.
    const std::runtime_error boom("boom");
    // The last argument is the category code: for CLexaException 2, 3 and 4 have texts of their
    // own, while 0, 5, 7 and -1 give "Unknown error". A leading number picks a message from a
    // table, and number 12 without an argument keeps its "%s" as it stands. A null module drops
    // the "Thrown at" line. A file line of -1 drops ", line", but 0 is printed.
    const DescriptionCase cases[] = {
        {"base", Make<CLexaBaseException>("Wordwarden", 5, 0), "Unknown exception in semantic module",
         "Unknown error"},
        {"memory keeps its category whatever the code", Make<CLexaMemoryException>("Candidate", 7, 2),
         "memory operation failed", "Unknown error"},
        {"standard failure", [&] { return std::make_unique<CLexaSTLException>(boom, "SpellCheck", 9, 4); },
         "boom", "Unknown error"},
        {"table text with site", Make<CLexaException>(0, "LexaConfigLoader", 12, 0),
         "Invalid function argument\nThrown at LexaConfigLoader, 12", "Unknown error"},
        {"table text keeps its conversion", Make<CLexaException>(12, "Dictionary", 3, 0),
         "Internal error: %s\nThrown at Dictionary, 3", "Unknown error"},
        {"no site without a module", Make<CLexaException>(12, static_cast<const char*>(nullptr), 3, 0),
         "Internal error: %s", "Unknown error"},
        {"table text formatted", Make<CLexaException>(6, "a=b", static_cast<const char*>(nullptr), 0, 0),
         "Incorrect format of line:\na=b", "Unknown error"},
        {"argument is never a format",
         Make<CLexaException>("Unable to load automaton %s", "%n%s%d", nullptr, 0, 0),
         "Unable to load automaton %n%s%d", "Unknown error"},
        {"format without conversion",
         Make<CLexaException>("Invalid configuration file", "unused", nullptr, 0, 0),
         "Invalid configuration file", "Unknown error"},
        {"code 2", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, 2), "text",
         "Error occured during semantic module initialization"},
        {"code 3", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, 3), "text",
         "Error occured during text processing"},
        {"code 4", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, 4), "text",
         "Error occured during file opening"},
        {"code 5", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, 5), "text",
         "Unknown error"},
        {"code 7", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, 7), "text",
         "Unknown error"},
        {"code -1", Make<CLexaException>("text", static_cast<const char*>(nullptr), 0, -1), "text",
         "Unknown error"},
        {"file without line", Make<CLexaFileException>(2, "db/config.dat", -1, "LexaConfigLoader", 9, 0),
         "Error occured during file opening\nFile db/config.dat\nThrown at LexaConfigLoader, 9",
         "Unknown error"},
        {"file at line 0", Make<CLexaFileException>(2, "db/config.dat", 0, nullptr, 0, 0),
         "Error occured during file opening\nFile db/config.dat, line 0", "Unknown error"},
        {"file with formatted table text",
         Make<CLexaFileException>(6, "x y", "c.dat", 3, "LexaConfigLoader", 4, 4),
         "Incorrect format of line:\nx y\nFile c.dat, line 3\nThrown at LexaConfigLoader, 4",
         "Error occured during file opening"},
        {"file with own format",
         Make<CLexaFileException>("Invalid frequency for word %s", "car", "user.src", -1, "Dictionary", 35,
                                  0),
         "Invalid frequency for word car\nFile user.src\nThrown at Dictionary, 35", "Unknown error"},
        {"file with own text",
         Make<CLexaFileException>("Invalid file format", "s2.bin", -1, "SpellerDB", 8, 0),
         "Invalid file format\nFile s2.bin\nThrown at SpellerDB, 8", "Unknown error"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CLexaBaseException> e = c.make();
        // The expected side is a std::string, so the characters are compared and not two pointers.
        EXPECT_EQ(c.description, e->GetDescription());
        EXPECT_EQ(c.category, e->GetCategory());
    }
}

TEST(LexaExceptionTest, ThrowSiteFieldsAndCopies)
{
    try {
        // Two line numbers are in play: 7 is the line in words.bin and 42 the throw site.
        // GetSourceLine must give 42.
        throw CLexaFileException(4, "words.bin", 7, "SpellerDB", 42, 3);
    } catch (const CLexaBaseException& caught) {
        EXPECT_STREQ("SpellerDB", caught.GetSourceFile());
        EXPECT_EQ(42, caught.GetSourceLine());
        EXPECT_EQ(3, caught.GetCode());
        // The cast succeeds because a catch by reference keeps the whole thrown object; a catch by
        // value would slice it down to the base class.
        const auto* file = dynamic_cast<const CLexaFileException*>(&caught);
        ASSERT_NE(nullptr, file);
        const CLexaFileException copy(*file);
        EXPECT_STREQ(caught.GetDescription(), copy.GetDescription());
    }
}

TEST(LexaExceptionTest, StandardTextIsCutTo149Characters)
{
    const std::string what(200, 'w');
    // The runtime_error is a temporary that is gone after this statement, so the check below needs
    // the exception to hold its own copy of the text. With a null module nothing follows the 149
    // characters that are kept.
    const CLexaSTLException e(std::runtime_error(what), nullptr, 0, 0);
    EXPECT_EQ(what.substr(0, 149), e.GetDescription());
}

TEST(LexaExceptionTest, LongMessagesStayWholeUpToTheLimit)
{
    // 3000 letters and the two brackets make 3002 characters, which must come back whole.
    const std::string middle(3000, 'm');
    EXPECT_EQ("<" + middle + ">", CLexaException("<%s>", middle.c_str(), nullptr, 0, 0).GetDescription());
    const std::string huge(50000, 'h');
    // Of 50000 characters 43008 are kept. The exception is a temporary, so its text is copied into
    // a string within the same expression.
    EXPECT_EQ(43008u, std::string(CLexaException("%s", huge.c_str(), nullptr, 0, 0).GetDescription()).size());
}
