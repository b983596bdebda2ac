/* The few nPth calls that the library and the virtual board make, for emulated PowerPC runs only.
 * As with nPth itself, one thread runs at a time and the others get their turn while it waits in here. */
#ifndef SIM_NPTH_H
#define SIM_NPTH_H

#include <pthread.h>
#include <sys/types.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

int npth_init(void);
int npth_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *),
                void *argument);
int npth_usleep(unsigned int microseconds);
int npth_mutex_lock(pthread_mutex_t *mutex);
int npth_mutex_timedlock(pthread_mutex_t *mutex, const struct timespec *deadline);
ssize_t npth_read(int descriptor, void *bytes, size_t count);
ssize_t npth_write(int descriptor, const void *bytes, size_t count);

/* Bracket any other wait. */
void npth_unprotect(void);
void npth_protect(void);

#ifdef __cplusplus
}
#endif

#endif
