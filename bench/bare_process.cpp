// A process that does nothing: started and ended, it costs what every process costs
// (the system's start of a process, the dynamic linker and the libraries it is
// linked to, the end). Built twice: linked to the program's libraries, and to libc
// alone.
int main() {
  return 0;
}
