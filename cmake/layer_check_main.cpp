// The entry point of the layer checks: they are linked, never run.
int main() {
  return 0;
}
