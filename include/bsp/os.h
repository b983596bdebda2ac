/** @file
 *  The OS adaptation layer: tasks, mutexes, delays, memory and print.
 *
 *  Tasks and waits go through nPth, which runs one thread at a time. The host calls npth_init() before
 *  a start-up root, and a library task runs only while every other thread waits inside an nPth call. */
#ifndef BSP_OS_H
#define BSP_OS_H

#include "bsp/types.h"

BSP_BEGIN_DECLS

/** Starts a detached thread with a 128 KiB stack and stores its handle, a pthread_t, at `taskId`.
 *  `name` is not used: a task names itself with BSP_taskSetName().
 *  @return 0, or 1 for a NULL `taskId` or routine, or when the thread cannot be created. */
BSP_API int BSP_taskCreate(const char *name, void *taskId, void *(*start_routine)(void *), void *arg);

/** Names the calling thread; the kernel keeps 15 characters. @return 0, or 1 for NULL or a refusal. */
BSP_API int BSP_taskSetName(const char *pTaskName);

/** @return the calling thread's id: never 0, and different for every live thread. */
BSP_API intptr_t BSP_taskIdSelf(void);

/** Sleeps for `msDelay` milliseconds and lets other threads run. @return 0. */
BSP_API int BSP_taskDelay(uint32_t msDelay);

/** These do nothing on this platform and return 0. The task lock gives no exclusion. */
BSP_API int BSP_taskDelete(void *pTid);
BSP_API int BSP_taskSuspend(void *pTid);
BSP_API int BSP_taskResume(void *pTid);
BSP_API int BSP_taskLock(void);
BSP_API int BSP_taskUnlock(void);

/** Creates an unlocked, non-recursive mutex that lives as long as the process. `initialState` is not used.
 *  @return 0, or 1 for a NULL `MutexID` or when memory runs out. */
BSP_API int BSP_semBInit(void **MutexID, int initialState);

/** Takes a mutex, waiting up to `timeout` SECONDS: 0 tries once, a negative value waits without limit.
 *  @return 0 when the mutex is held, 1 after a time-out or an error. */
BSP_API int BSP_semLock(void *MutexID, int timeout);

/** Takes a mutex, waiting without limit. @return 0, or 1 after an error. */
BSP_API int BSP_semLockForever(void *MutexID);

/** Releases a mutex. @return 0, or 1 after an error. */
BSP_API int BSP_semUnlock(void *MutexID);

/** Busy-waits for microseconds on the core's time base, or on the monotonic clock while the core clock
 *  is unknown. No other thread runs meanwhile. */
BSP_API void BSP_usDelay(uint32_t usDelay);

/** Busy-waits for milliseconds, like BSP_usDelay(). */
BSP_API void BSP_msDelay(uint32_t msDelay);

/** Reads the 64-bit time base, which counts core-clock cycles. A NULL half is skipped. */
BSP_API void BSP_TimeBaseGet(uint32_t *upper, uint32_t *lower);

/** @return the core clock in Hz, or 0 while the window "ccsbar" is not mapped. */
BSP_API uint32_t BSP_GetCpuClock(void);

/** @return the platform (not the core) clock in Hz, or 0 while the window "ccsbar" is not mapped. */
BSP_API uint32_t BSP_GetCPUFreq(void);

/** @return `nBytes` of heap, or NULL for 0 bytes or when memory runs out. `flags` is not used. */
BSP_API void *BSP_malloc(uint32_t nBytes, int flags);

/** Releases memory from BSP_malloc(); NULL is ignored. */
BSP_API void BSP_free(void *ptr);

/** Prints to standard output, whatever `module` and `level` are. @return the characters printed. */
BSP_API int BSP_debugPrint(int module, int level, const char *fmt, ...) BSP_PRINTF(3, 4);

/** These do nothing on this platform; those with a result return 0. No interrupt is masked. */
BSP_API int32_t BSP_intLock(void);
BSP_API void BSP_intUnLock(int32_t flag);
BSP_API int BSP_cacheFlush(int cacheType, intptr_t addr, int len);
BSP_API intptr_t BSP_logicAddr(intptr_t addr);

/** @return the address `offset` bytes into the persistent parameter window "bsp_para", or NULL while that
 *  window is not mapped. The offset is not checked. */
BSP_API void *BSP_getParaAddr(int offset);

BSP_END_DECLS

#endif
