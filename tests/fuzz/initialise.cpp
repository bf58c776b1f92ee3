// libFuzzer's start, the same for every target: the memory folder's working
// folder set up before the first input.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    prepare_dossier(argc, argv);
    return 0;
}
