/*
 * Holds the UIO device name and the table of five windows, each 0x100000 long, that an empty entry
 * closes.
 */
#include "bsp/board_tables.h"

const char *g_pUioName[] = {"Uio0", nullptr};

// The second column equals the map number in the path, so change both together.
UIO_DEV_S g_stUioDevDefaultCfg_QN7700[] = {
    {"ccsbar", 0, 0xBFF00000, 0x100000, nullptr, "/sys/class/uio/uio0/maps/map0"},
    {"cpld0", 1, 0xFC200000, 0x100000, nullptr, "/sys/class/uio/uio0/maps/map1"},
    {"bsp_para", 2, 0, 0x100000, nullptr, "/sys/class/uio/uio0/maps/map2"},
    {"tdm_switch", 3, 0xFC500000, 0x100000, nullptr, "/sys/class/uio/uio0/maps/map3"},
    {"tk3904", 4, 0xFC400000, 0x100000, nullptr, "/sys/class/uio/uio0/maps/map4"},
    {},
};
