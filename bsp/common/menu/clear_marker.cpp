// The word in the parameter window that asks the console login to clear its password.
#include "bsp/os.h"
#include "bsp/password.h"
#include "bsp/support/console.hpp"
#include "bsp/support/window.hpp"
#include "build_settings.hpp"

using namespace bsp;

namespace {

constexpr int kMarkerOffset = 0x94F4;
static_assert(settings::kConsoleClearMarker != 0, "0 means that the marker is not set");

}  // namespace

uint32_t MENU_SetConsolePasswordClearFlag(uint32_t ClearFlag)
{
    void *word = BSP_getParaAddr(kMarkerOffset);
    if (word == nullptr) return kFailed;

    Window(word).store_be32(0, ClearFlag == 0 ? settings::kConsoleClearMarker : 0);
    BSP_cacheFlush(1, reinterpret_cast<intptr_t>(word), sizeof(uint32_t));
    if (ClearFlag != 0) return 1;
    puts("\r\nClear the console login password Succeed!\r");
    return 0;
}

uint32_t BSP_GetConsolePasswordClearFlag()
{
    const Window word(BSP_getParaAddr(kMarkerOffset));
    return word && word.load_be32(0) == settings::kConsoleClearMarker ? 0 : 1;
}
