# cmake -DIN=<text file> -DOUT=<copy> -P crlf_copy.cmake: copies a text file with CR LF
# line ends, whatever line ends it has in the tree.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
