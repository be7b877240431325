/*
 * Measures spell checking in three cuts: loading the word database, running the whole command, and
 * checking words with the database already loaded. The last two check the same generated card, so
 * their times can be set side by side.
 */
#include "document/PlaketsDoc.h"
#include "document/SpellCheckCommand.h"
#include "document/WordwardenHandles.h"
#include "elements/Text.h"
#include "framework/RecordingMessageBox.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The two literals are joined at compile time, so QUILL_PROGRAM_DIR has to be a string literal.
const char* const shippedDatabase = QUILL_PROGRAM_DIR "/LDB";

// 20 text elements of 15 known words each, as the words of a busy card.
void FillCard(CPlaketsDoc& document)
{
    for (int index = 0; index < 20; ++index) {
        auto text = std::make_unique<CText>(Point(60, 60 + index), Point(300, 80 + index));
        text->text =
            "Senior Project Manager for Home Improvement and Garden Design Services in the Old Town Square";
        text->side = 1;
        CPlaketsDoc::AssignTypeCode(text.get());
        document.elements.push_back(std::move(text));
    }
}

void LoadDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        // The pointer goes out of scope within the pass, so whatever it does to let go of the
        // database is timed too.
        WordDatabasePtr database(NsLexaSDK::LoadWordwardenDB(shippedDatabase));
        benchmark::DoNotOptimize(database.get());
    }
}
BENCHMARK(LoadDatabase)->Unit(benchmark::kMillisecond);

// The whole command on a card whose 300 words are all known: loading, then checking.
void CheckKnownCard(benchmark::State& state)
{
    CPlaketsDoc document;
    FillCard(document);
    RecordingMessageBox messages;
    for (auto _ : state)
        CSpellCheckCommand(document).Run(QString::fromLatin1(shippedDatabase));
}
BENCHMARK(CheckKnownCard)->Unit(benchmark::kMillisecond);

// Checking alone, with the database loaded once.
void CheckKnownWords(benchmark::State& state)
{
    WordDatabasePtr database(NsLexaSDK::LoadWordwardenDB(shippedDatabase));
    CPlaketsDoc document;
    FillCard(document);
    for (auto _ : state) {
        for (const auto& element : document.elements) {
            std::size_t start = 0;
            const std::string& text = element->text;
            while (start < text.size()) {
                // In "Senior Project" the first word runs from 0 to 6 and the next starts at 7. At
                // the last word find returns npos, which min cuts to the text's length; start then
                // passes the end and the loop stops.
                const std::size_t end = std::min(text.find(' ', start), text.size());
                benchmark::DoNotOptimize(CSpellCheckCommand::CheckWord(text, text.substr(start, end - start),
                                                                       *database, QString()));
                start = end + 1;
            }
        }
    }
}
BENCHMARK(CheckKnownWords)->Unit(benchmark::kMillisecond);

} // namespace
