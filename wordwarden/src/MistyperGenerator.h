#pragma once

#include "CandidateGenerator.h"
#include "TypingEdit.h"

#include <vector>

namespace NsLexaSDK {

class CMistyperDB;

// Suggestions by typing errors: swaps, inserts, skips and changes weighted by the typing tables.
class CMistyperGenerator : public CCandidateGenerator
{
public:
    explicit CMistyperGenerator(const CMistyperDB* tables);

    void Walk(GeneratorState* state) override;
    double BestPercentage() const override { return bestPercentage; }

private:
    // The labels that leave the dictionary state at the position, with the state each leads to,
    // read once for all edits there.
    struct Labels
    {
        // Left unset: a walk fills only the entries it reads.
        Labels() {}
        char text[256];
        union
        {
            StateT<2> targets[256];
        };
        int count = 0;
    };
    using EditOperation = void (CMistyperGenerator::*)(GeneratorState* state, const Labels& labels) const;

    void EditSwap(GeneratorState* state, const Labels& labels) const;
    void EditInsert(GeneratorState* state, const Labels& labels) const;
    void EditSkip(GeneratorState* state, const Labels& labels) const;
    void EditChange(GeneratorState* state, const Labels& labels) const;
    // An insert or change of each label that leaves the state, weighted by cell [from][label].
    void EditWithEachLabel(GeneratorState* state, const Labels& labels, int table, unsigned char from,
                           TypingEdit::Kind kind, int rest, const char* name) const;
    // Whether some insert or change at the state's position may pass the minimum weight; when
    // none may, the labels there are not read.
    bool MayEditWithLabels(const GeneratorState* state) const;
    double EditWeight(const GeneratorState* state, int table, unsigned char a, unsigned char b) const;
    void Trace(const char* edit, const GeneratorState* state) const;

    const CMistyperDB* tables;
    std::vector<EditOperation> operations;
    bool inserts = false;
    bool changes = false;
    double bestPercentage = 0.0;
};

} // namespace NsLexaSDK
