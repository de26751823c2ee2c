#include "shell/startup.h"

int main(int argc, char** argv) {
  hullcat::RunHullcat(argc, argv);
}
