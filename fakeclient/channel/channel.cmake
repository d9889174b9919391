# The client double's control channel, built on every host: the bytes of a request and a reply, each
# scenario operation's arguments and result by their types, the proxy that sends a request, the server's
# dispatch over the command table, and the loopback that joins the two in one process. A transport
# (fakeclient/win32) only carries the bytes.
aol_library(aolfakeclientchannel DIRS fakeclient/channel)
target_link_libraries(aolfakeclientchannel PUBLIC aolclientmodel)
