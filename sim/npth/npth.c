#include "npth.h"

#include <errno.h>
#include <semaphore.h>
#include <stdlib.h>
#include <unistd.h>

/* Posted while no thread runs. */
static sem_t turn;

struct start {
    void *(*routine)(void *);
    void *argument;
};

int npth_init(void)
{
    return sem_init(&turn, 0, 0) == 0 ? 0 : errno;
}

void npth_unprotect(void)
{
    sem_post(&turn);
}

void npth_protect(void)
{
    const int saved = errno;
    while (sem_wait(&turn) != 0 && errno == EINTR) {
    }
    errno = saved;
}

static void *run_in_turn(void *allocated)
{
    const struct start start = *(struct start *)allocated;
    free(allocated);

    npth_protect();
    void *result = start.routine(start.argument);
    npth_unprotect();
    return result;
}

int npth_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*routine)(void *), void *argument)
{
    struct start *start = malloc(sizeof *start);
    if (start == NULL) return ENOMEM;
    *start = (struct start){routine, argument};

    const int error = pthread_create(thread, attributes, run_in_turn, start);
    if (error != 0) free(start);
    return error;
}

#define RETURN_AFTER_WAITING(type, call) \
    npth_unprotect();                    \
    const type result = (call);          \
    npth_protect();                      \
    return result

int npth_usleep(unsigned int microseconds)
{
    RETURN_AFTER_WAITING(int, usleep(microseconds));
}

int npth_mutex_lock(pthread_mutex_t *mutex)
{
    if (pthread_mutex_trylock(mutex) == 0) return 0;
    RETURN_AFTER_WAITING(int, pthread_mutex_lock(mutex));
}

int npth_mutex_timedlock(pthread_mutex_t *mutex, const struct timespec *deadline)
{
    if (pthread_mutex_trylock(mutex) == 0) return 0;
    RETURN_AFTER_WAITING(int, pthread_mutex_timedlock(mutex, deadline));
}

ssize_t npth_read(int descriptor, void *bytes, size_t count)
{
    RETURN_AFTER_WAITING(ssize_t, read(descriptor, bytes, count));
}

ssize_t npth_write(int descriptor, const void *bytes, size_t count)
{
    RETURN_AFTER_WAITING(ssize_t, write(descriptor, bytes, count));
}
