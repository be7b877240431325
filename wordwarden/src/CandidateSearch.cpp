/*
 * Runs a stored request on the first read of its entries and serves the same ranked list from then
 * on.
 */
#include "CandidateSearch.h"

#include "CandidateGenerator.h"
#include "GenerateParams.h"

namespace NsLexaSDK {

CCandidateSearch::CCandidateSearch(Request request, CCandidates seed)
    : request(std::move(request))
    , list(std::move(seed))
{}

const std::vector<CCandidates::CandidateEntry>& CCandidateSearch::Entries()
{
    // If the search throws, the flag stays unset and the next call searches again.
    std::call_once(searched, [this] {
        const GenerateParams params{request.minimumWeight, request.maximumEdits, request.word.c_str(),
                                    request.dictionary, request.generator.get()};
        request.generator->Generate(&params, &list);
        list.Rank();
    });
    return list.Entries();
}

} // namespace NsLexaSDK
