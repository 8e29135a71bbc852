/* The reconciliation run's server clock: preloaded into the test cluster's
 * server, it adds to the real-time clock the seconds held in the file
 * PG_RELOJ names (a native 64-bit integer), so the run moves the
 * server's day without restarting it. The file is mapped once, at start:
 * PostgreSQL reads the clock inside signal handlers, where opening or
 * reading a file (which allocates) could corrupt the heap. The monotonic
 * clocks, which time the server's waits, stay the machine's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

static const volatile int64_t* desfase;
static int (*reloj_real)(clockid_t, struct timespec*);

__attribute__((constructor)) static void inicia(void) {
  reloj_real = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
  const char* archivo = getenv("PG_RELOJ");
  if (!archivo) return;
  int fd = open(archivo, O_RDONLY);
  if (fd < 0) return;
  void* p = mmap(NULL, sizeof(int64_t), PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (p != MAP_FAILED) desfase = p;
}

int clock_gettime(clockid_t reloj, struct timespec* t) {
  int r = reloj_real(reloj, t);
  if (r == 0 && desfase && (reloj == CLOCK_REALTIME || reloj == CLOCK_REALTIME_COARSE)) t->tv_sec += *desfase;
  return r;
}

int gettimeofday(struct timeval* restrict tv, void* restrict zona) {
  (void)zona;
  struct timespec t;
  int r = clock_gettime(CLOCK_REALTIME, &t);
  if (r == 0) {
    tv->tv_sec = t.tv_sec;
    tv->tv_usec = t.tv_nsec / 1000;
  }
  return r;
}

time_t time(time_t* t) {
  struct timespec s;
  clock_gettime(CLOCK_REALTIME, &s);
  if (t) *t = s.tv_sec;
  return s.tv_sec;
}
