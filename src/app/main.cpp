#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("epoch-lanes %s\n", EPOCH_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: epoch-lanes [--help] [--version]\n");
      return 0;
    }
    std::fprintf(stderr, "epoch-lanes: unknown flag %s\nusage: epoch-lanes [--help] [--version]\n",
                 argv[i]);
    return 2;
  }
  std::printf("epoch-lanes %s\n", EPOCH_VERSION);
  return 0;
}
