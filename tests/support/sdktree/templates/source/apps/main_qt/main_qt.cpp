// The entry point of the SDK's Qt application; projects bring their own.
int main() { return 0; }
