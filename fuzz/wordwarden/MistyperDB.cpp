// errorfreq.conf as it comes: the tables load or the library's exception says why.
#include "MistyperDB.h"

#include "FuzzFile.h"
#include "LexaBaseException.h"

// Reading what was loaded lets the sanitizers catch an unsound table.
static volatile int sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    const std::string path = folder.Write("errorfreq.conf", data, size);
    try {
        const NsLexaSDK::CMistyperDB db(path.c_str());
        int sum = 0;
        for (int table = 0; table < NsLexaSDK::CMistyperDB::TableCount; ++table) {
            sum += db.IsActive(table) + db.Cell(table, 'a', 'e');
        }
        sink = sum;
    } catch (const NsLexaSDK::CLexaBaseException&) {}
    return 0;
}
