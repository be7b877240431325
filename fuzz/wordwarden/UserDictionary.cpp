// user.src as it comes: read, then walked; failures are the library's own or the stream's.
#include "UserDictionary.h"

#include "FuzzFile.h"
#include "LexaBaseException.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    // Each input replaces the last one's file, which is closed by the time the path comes back.
    const std::string path = folder.Write("user.src", data, size);
    try {
        const NsLexaSDK::CUserDictionary user(path.c_str());
        NsLexaSDK::StateT<2> state = user.Begin();
        char labels[256];
        // Sixteen steps bound the walk even where the states form a cycle.
        for (int step = 0; step < 16 && state.ptr[0]; ++step) {
            const int count = user.GetTransitions(state, labels, 256);
            if (count == 0) {
                break;
            }
            // The remainder stays among the labels just filled in: with 3 labels, step 4 takes
            // labels[1]. A count of 0 has to leave the loop first, as it cannot divide.
            user.Next(&state, labels[step % count]);
            user.IsFinalState(state);
        }
        user.FindWord("word");
    } catch (const NsLexaSDK::CLexaBaseException&) {
    } catch (const std::exception&) {}
    return 0;
}
