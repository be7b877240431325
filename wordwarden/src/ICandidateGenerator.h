#pragma once

namespace NsLexaSDK {

class CCandidates;
struct GenerateParams;

// Finds suggestions for a word and adds them to a candidate list.
class ICandidateGenerator
{
public:
    virtual void Generate(const GenerateParams* params, CCandidates* candidates) = 0;
    virtual ~ICandidateGenerator() = default;
};

} // namespace NsLexaSDK
