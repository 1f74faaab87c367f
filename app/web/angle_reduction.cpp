// The module takes sines and cosines only of angles of a few turns (the hue angles of the colour
// difference), which wasi-libc brings to within pi/4 by its short method. Its long method, for
// angles beyond 2^20 * pi/2, carries 4 kB of code and a 2.7 kB table of the digits of 2/pi that
// every visit would download for nothing. This definition stands in its place at the link, so
// every angle the module meets gives the same bits as before; reaching it would be a fault of
// ours, which stops the module at once instead of answering a wrong angle.
//
// It is compiled apart from the link-time optimisation (see CMakeLists.txt): the sine itself is
// only linked after that optimisation has run, and it has to find this definition there.
extern "C" int __rem_pio2_large(double*, double*, int, int, int) {
    __builtin_trap();
}
