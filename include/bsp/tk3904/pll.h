/** @file
 *  The clock chip's PLLs: their set-up, references and input dividers.
 *  Results are 0, 5 for an argument out of range, or 0xFFFFFFFF for a failed access or no lock. */
#ifndef BSP_TK3904_PLL_H
#define BSP_TK3904_PLL_H

#include "bsp/tk3904/access.h"

BSP_BEGIN_DECLS

typedef enum { T4APLL, T4BPLL, T0APLL, T0BPLL, T0CPLL, PLLXO, RPLL, PLL_UNKNOWN } PLL_TYPE;

enum { PLL_LOCK, PLL_UNLOCK };

typedef enum {
    LINE_SRC0,
    LINE_SRC1,
    LINE_SRC2,
    LINE_SRC3,
    EXT_CDR_CLK0,
    EXT_CDR_CLK1,
    EXT_SYS_CLK0,
    EXT_SYS_CLK1,
    RGMII_SRC,
    EXT_PEER_CLK0,
    EXT_PEER_CLK1,
    OSC_MASTER_CLK,
    OSC_SLAVE_CLK,
    T0A_FB_CLK,
    T0B_FB_CLK,
    RTC_1PPS_CLK0,
    RTC_1PPS_CLK1,
    RTC_1PPS_CLK2,
    RTC_1PPS_CLK3,
    T0A_FP,
    TK3904_REFSRC_MAX
} REF_SRC_INDEX;

/** A reference's nominal frequency in kHz, as a row of the divider tables. */
typedef enum {
    T0PLL_DIV_8,
    T0PLL_DIV_1544,
    T0PLL_DIV_2048,
    T0PLL_DIV_5000,
    T0PLL_DIV_19440,
    T0PLL_DIV_25000,
    T0PLL_DIV_32768,
    T0PLL_DIV_38880,
    T0PLL_DIV_40000,
    T0PLL_DIV_125000
} T0_DIV_QUOT;

typedef enum {
    T4PLL_DIV_2,
    T4PLL_DIV_386,
    T4PLL_DIV_512,
    T4PLL_DIV_1250,
    T4PLL_DIV_4860,
    T4PLL_DIV_6250,
    T4PLL_DIV_8192,
    T4PLL_DIV_9720,
    T4PLL_DIV_10000,
    T4PLL_DIV_31250
} T4_DIV_QUOT;

typedef enum { T4_MODE_DPLL, T4_MODE_DDS } T4PLL_WORK_MODE;

/** The crystal: 38.88, 10 or 19.44 MHz. */
typedef enum { PLLXO_F_38M, PLLXO_F_10M, PLLXO_F_19M } PLLXO_FP_E;

typedef enum { PRODUCT_NOT_KW, PRODUCT_KW } USED_PRODUCT_CLASS;

/** The first and second divider of each row. */
BSP_API extern const uint16_t g_ausT0DivQuoti[10][2];
BSP_API extern const uint16_t g_ausT4DivQuoti[10][2];

/** Read (1 for NULL) and write the dividers, of 14 and 13 bits, of a PLL up to T0CPLL. */
BSP_API uint32_t TK3904_PLL_DivQuotietyGet(uint32_t ulPllType, uint32_t *pulFirDivQuito,
                                           uint32_t *pulSecDivQuito, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_PLL_DivQuotietySet(uint32_t ulPllType, uint16_t usFirDivQuotiety,
                                           uint16_t usSecDivQuotiety, uint32_t ulTk3904Type);

/** Select a REF_SRC_INDEX with its divider row. Dividers that are right already are not written. */
BSP_API uint32_t TK3904_SYSPLL_T0A_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety,
                                             uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_SYSPLL_T0B_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety,
                                             uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_SYSPLL_T0C_RefsrcSet(uint32_t refsource, uint32_t uldivquotiety,
                                             uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T4A_Refsrc_Set(uint32_t ulrefsrc, uint32_t uldivquotiety, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T4B_RefsrcSet(uint32_t ulrefsrc, uint32_t uldivquotiety, uint32_t ulTk3904Type);

/** Sets the T4PLL_WORK_MODE of both T4 PLLs. */
BSP_API uint32_t TK3904_T4_PllWorkModeSet(uint32_t ulT4PllWorkMode, uint32_t ulTk3904Type);

/** Programs the references' pre-dividers for a USED_PRODUCT_CLASS. */
BSP_API uint32_t TK3904_REFSRC_PreDiv(uint32_t ulProductClass, uint32_t ulTk3904Type);

/** Select the oscillator, and give its type, which is always 0 (1 for NULL). */
BSP_API uint32_t TK3904_OSC_SrcSet(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_OSC_TypeGet(uint32_t *pulOscType, uint32_t ulTk3904Type);

/** Starts the crystal PLL for a PLLXO_FP_E, in up to five attempts of 110 ms. */
BSP_API uint32_t TK3904_PLLXO_Init(uint32_t ulPllxoFreq, uint32_t ulTk3904Type);

/** Start a system PLL in up to three attempts of 1 s, then set up its outputs. T0A works in mode 0 only. */
BSP_API uint32_t TK3904_SYSPLL_T0A_Init(uint32_t ulT0AMode, uint16_t usBoardType, uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_SYSPLL_T0B_Init(uint32_t ulTk3904Type);

/** Program T0C and the T4 PLLs without waiting for lock. The pre-setting comes before the DSP's load. */
BSP_API uint32_t TK3904_SYSPLL_T0C_Init(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T4_PreInit(uint32_t ulTk3904Type);
BSP_API uint32_t TK3904_T4_Init(uint32_t ulTk3904Type);

/** Starts the RPLL and checks its lock once, after 50 ms. */
BSP_API uint32_t TK3904_RPLL_Init(uint32_t ulTk3904Type);

BSP_END_DECLS

#endif
